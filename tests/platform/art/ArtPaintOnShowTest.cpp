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

#include <algorithm>
#include <cstdlib>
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

TEST_F(ArtPaintOnShowTest, APlayedClipHoldsNoFramePixelsAndRepaintsThemIdentically) {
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
    // Frames this large are drawn straight into the frame: nothing holds their pixels.
    EXPECT_TRUE(std::all_of(frames.begin(), frames.end(),
                            [](const auto& frame) { return frame.expired(); }));
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), 0u) << "clip frames are not kept";

    const auto again = showFrame(*clip, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelsOf(*again), firstPixels);
}

TEST_F(ArtPaintOnShowTest, ALargeDrawingDrawnIntoTheFrameLooksAsItsPixelsWould) {
    const auto source = ArtLibrary::recipe("SelectGameTypeBGPic")->picture;
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->drawsDirectly());
    const auto pixels = source->picture();
    ASSERT_FALSE(pixels->drawsDirectly());

    const auto drawnFrom = [](std::shared_ptr<const PictureSource> shown) {
        Stage frameStage;
        auto bitmap = std::make_shared<Bitmap>(std::move(shown));
        bitmap->setPosition(10, -20);
        frameStage.addChild(bitmap);
        Renderer frameRenderer(frameStage, 720, 1280);
        frameRenderer.render();
        return pixelsOf(frameRenderer.frame());
    };
    const auto direct = drawnFrom(source);
    const auto copied = drawnFrom(pixels);
    ASSERT_EQ(direct.size(), copied.size());
    int differing = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) {
        differing += std::abs(direct[i] - copied[i]) > 2 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
