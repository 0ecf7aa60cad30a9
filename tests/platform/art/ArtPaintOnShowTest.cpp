// Pictures of the art library are painted when a view of them is first drawn, and let go when
// no shown view needs them and the cache's budget is full.
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtPictures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using namespace platform;

constexpr int kClipWidth = 694;
constexpr int kClipHeight = 557;
constexpr int kClipFrames = 40;

std::vector<uint8_t> pixelsOf(const Picture& picture) {
    cairo_surface_flush(picture.surface());
    const auto* data = cairo_image_surface_get_data(picture.surface());
    return {data, data + picture.byteSize()};
}

class ArtPaintOnShowTest : public ::testing::Test {
protected:
    void SetUp() override { ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets"); }
    void TearDown() override { ArtLibrary::reset(); }

    std::shared_ptr<MovieClip> makeClip() {
        auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("FlashLightMC"));
        EXPECT_NE(clip, nullptr);
        return clip;
    }
    // The picture the clip shows now, painted by drawing the stage.
    std::shared_ptr<const Picture> showFrame(MovieClip& clip, int frame) {
        clip.gotoAndStop(frame);
        renderer.render();
        const auto bitmap = std::dynamic_pointer_cast<Bitmap>(clip.getChildAt(0));
        return bitmap ? bitmap->picture() : nullptr;
    }

    Stage stage;
    Renderer renderer{stage, 720, 1280};
};

TEST_F(ArtPaintOnShowTest, APictureIsPaintedWhenFirstDrawnAndKeptWithinTheBudget) {
    const auto bar = ArtLibrary::create("RoomBarPicBM");
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->width(), 660) << "the declared size before painting";
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), 0u);
    stage.addChild(bar);
    renderer.render();
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), std::size_t{660} * 4 * 88);
    EXPECT_LE(ArtLibrary::pictureCache().budgetBytes(), ArtPictures::kKeptBytes);
}

TEST_F(ArtPaintOnShowTest, APlayedClipHoldsOnlyItsShownFrameAndRepaintsOthersIdentically) {
    const auto clip = makeClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->width(), kClipWidth);
    EXPECT_DOUBLE_EQ(clip->height(), kClipHeight);
    stage.addChild(clip);
    std::vector<std::weak_ptr<const Picture>> frames;
    std::vector<uint8_t> firstPixels;
    for (int frame = 1; frame <= kClipFrames; ++frame) {
        const auto shown = showFrame(*clip, frame);
        ASSERT_NE(shown, nullptr) << frame;
        ASSERT_EQ(shown->width(), kClipWidth);
        if (frame == 1) {
            firstPixels = pixelsOf(*shown);
        }
        frames.push_back(shown);
    }
    const auto alive = [&frames] {
        return std::count_if(frames.begin(), frames.end(),
                             [](const auto& frame) { return !frame.expired(); });
    };
    EXPECT_EQ(alive(), 1) << "only the frame shown";
    EXPECT_FALSE(frames.back().expired());
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), 0u) << "clip frames are not kept";

    auto again = showFrame(*clip, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelsOf(*again), firstPixels);

    frames.push_back(again);
    again.reset();
    EXPECT_EQ(alive(), 1) << "the clip holds the frame it shows";
    stage.removeChild(clip.get());
    EXPECT_EQ(alive(), 0) << "a clip off the stage holds no frame";
}

}  // namespace
