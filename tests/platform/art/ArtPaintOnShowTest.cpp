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

// The splash's emblem: a clip of large frames, each covering the whole of it.
constexpr int kClipWidth = 570;
constexpr int kClipHeight = 570;
constexpr int kClipFrames = 48;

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
        auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("ShowMC"));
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
    // Only the frame on show holds its pixels: a clip never keeps the frames it played.
    const auto held = std::count_if(frames.begin(), frames.end(),
                                    [](const auto& frame) { return !frame.expired(); });
    EXPECT_EQ(held, 1);
    EXPECT_FALSE(frames.back().expired());
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), 0u) << "clip frames are not kept";

    const auto again = showFrame(*clip, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelsOf(*again), firstPixels);
}

TEST_F(ArtPaintOnShowTest, ASmallClipKeepsItsWholeLoopAndPaintsEachFrameOnce) {
    constexpr int kHintFrames = 24;
    auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("TeamMsgTipMC"));
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->totalFrames(), kHintFrames);
    stage.addChild(clip);
    std::vector<std::weak_ptr<const Picture>> firstLoop;
    for (int frame = 1; frame <= kHintFrames; ++frame) {
        firstLoop.push_back(showFrame(*clip, frame));
    }
    const std::size_t frameBytes = std::size_t{4} * 130 * 60;
    EXPECT_EQ(ArtLibrary::pictureCache().keptBytes(), kHintFrames * frameBytes);
    EXPECT_LE(kHintFrames * frameBytes, ArtPictures::kKeptLoopBytes);
    // The second loop shows the pictures of the first: nothing is painted again.
    for (int frame = 1; frame <= kHintFrames; ++frame) {
        EXPECT_EQ(showFrame(*clip, frame), firstLoop[frame - 1].lock()) << frame;
    }
}

// The bright blob holding the brightest pixel of the upper third of a frame, by its bounds:
// the pixels at least nine tenths as bright, joined side by side to that pixel.
struct Blob {
    int width = 0;
    int height = 0;
};
Blob brightestBlob(const Picture& frame) {
    const int width = frame.width();
    const int height = frame.height() / 3;
    const auto brightness = [&](int x, int y) {
        const uint32_t p = frame.pixel(x, y);
        return static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff));
    };
    int best = 0;
    for (int i = 0; i < width * height; ++i) {
        if (brightness(i % width, i / width) > brightness(best % width, best / width)) {
            best = i;
        }
    }
    const int threshold = brightness(best % width, best / width) * 9 / 10;
    std::vector<bool> seen(static_cast<std::size_t>(width * height), false);
    std::vector<int> todo{best};
    seen[best] = true;
    int left = width, right = 0, top = height, bottom = 0;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        const int x = at % width;
        const int y = at / width;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (nx >= 0 && nx < width && ny >= 0 && ny < height && !seen[ny * width + nx] &&
                brightness(nx, ny) >= threshold) {
                seen[ny * width + nx] = true;
                todo.push_back(ny * width + nx);
            }
        }
    }
    return {right - left + 1, bottom - top + 1};
}

TEST_F(ArtPaintOnShowTest, AStretchedSceneKeepsItsMoonRound) {
    // The login's scene of 694 x 557 stretched on each axis apart to fill the design screen.
    const auto scene = ArtLibrary::create("LoginInBGPic");
    ASSERT_NE(scene, nullptr);
    scene->setScale(720.0 / scene->width(), 1280.0 / scene->height());
    stage.addChild(scene);
    renderer.render();
    const Blob moon = brightestBlob(renderer.frame());
    ASSERT_GT(moon.width, 40) << "a moon, not a star";
    EXPECT_NEAR(static_cast<double>(moon.height) / moon.width, 1.0, 0.08)
        << moon.width << " x " << moon.height;
}

TEST_F(ArtPaintOnShowTest, AStretchedSceneIsPaintedOnceForEachSizeItIsShownAt) {
    const auto scene = ArtLibrary::create("LoginInBGPic");
    ASSERT_NE(scene, nullptr);
    scene->setScale(720.0 / scene->width(), 1280.0 / scene->height());
    stage.addChild(scene);
    const auto bitmap = std::dynamic_pointer_cast<Bitmap>(scene);
    ASSERT_NE(bitmap, nullptr);
    renderer.render();
    const auto painted = bitmap->picture();
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->width(), 720) << "painted at the device size it covers";
    EXPECT_EQ(painted->height(), 1280);

    // Something small over it changes, as a blinking caret would: the scene is not painted again.
    auto caret = std::make_shared<Bitmap>(ArtLibrary::picture("RoomBarPicBM"));
    stage.addChild(caret);
    for (int frame = 0; frame < 3; ++frame) {
        caret->setVisible(frame % 2 == 0);
        renderer.renderIfChanged();
    }
    renderer.render();
    EXPECT_EQ(bitmap->picture(), painted);

    // Shown at another size, it is painted at that size.
    renderer.resize(360, 640);
    renderer.render();
    ASSERT_NE(bitmap->picture(), nullptr);
    EXPECT_EQ(bitmap->picture()->width(), 360);
    EXPECT_EQ(bitmap->picture()->height(), 640);
}

}  // namespace
