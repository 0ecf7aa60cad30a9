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
constexpr std::size_t kFrameBytes = std::size_t{kClipWidth} * 4 * kClipHeight;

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

TEST_F(ArtPaintOnShowTest, AClipIsMadeAtItsSizeWithoutPaintingAFrame) {
    const auto clip = makeClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->width(), kClipWidth);
    EXPECT_DOUBLE_EQ(clip->height(), kClipHeight);
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), 0u);

    stage.addChild(clip);
    renderer.render();
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), kFrameBytes) << "only the frame shown";
}

TEST_F(ArtPaintOnShowTest, APlayedClipKeepsOnlyAFewFramesAndRepaintsOthersIdentically) {
    const auto clip = makeClip();
    ASSERT_NE(clip, nullptr);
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
    const auto fewest = static_cast<long>(ArtPictures::kKeptBytes / kFrameBytes);
    EXPECT_GE(alive(), 1);
    EXPECT_LE(alive(), fewest + 1) << "the shown frame and what the budget keeps";
    EXPECT_LE(ArtLibrary::pictureCache().keptBytes(), ArtPictures::kKeptBytes);

    ASSERT_TRUE(frames.front().expired());
    const auto again = showFrame(*clip, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelsOf(*again), firstPixels);

    stage.removeChild(clip.get());
    EXPECT_LE(alive(), fewest) << "a clip off the stage holds no frame";
}

}  // namespace
