/*
 * Checks that the headless backend activates the application without SDL video and writes the
 * stage to PNG files. Pictures are taken into a temporary directory, loaded again with cairo and
 * compared by size and by single pixels. A file that cannot be written must come back as a false
 * result.
 */
#include "platform/app/HeadlessBackend.h"

#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/app/Lifecycle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

using namespace platform;

namespace {

struct HeadlessBackendTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage;
    Lifecycle lifecycle{loop, nullptr};
    HeadlessBackend backend{stage};
    // The process id keeps test processes that run side by side out of each other's directory,
    // which TearDown deletes.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zado-headless-" + std::to_string(::getpid()));

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The stride counts bytes and may exceed the width times four, so the row is found on the byte
// pointer and only then read as 32-bit pixels. Callers mask off the top byte to compare the colour
// alone.
uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    const auto* row = cairo_image_surface_get_data(surface) +
                      static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

TEST_F(HeadlessBackendTest, StartsActiveWithoutOpeningAWindow) {
    backend.start(lifecycle);
    EXPECT_TRUE(lifecycle.active());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(HeadlessBackendTest, ScreenshotsShowTheStageAtItsDesignSizeAsItIsNow) {
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->graphics().beginFill(0xFF0000);
    panel->graphics().drawRect(0, 0, 100, 100);
    panel->graphics().endFill();
    const std::string first = (dir / "first.png").string();
    ASSERT_TRUE(backend.writeScreenshot(first, 1.0));

    // Moves the square to 600 to 700 across, so the second picture must be red at 650 and no
    // longer at 50.
    panel->setX(600);
    const std::string second = (dir / "second.png").string();
    ASSERT_TRUE(backend.writeScreenshot(second, 1.0));

    cairo_surface_t* before = cairo_image_surface_create_from_png(first.c_str());
    cairo_surface_t* after = cairo_image_surface_create_from_png(second.c_str());
    // Cairo returns an error surface rather than null when loading fails, so the status is checked
    // before any pixel is read.
    ASSERT_EQ(cairo_surface_status(before), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(after), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(before), 720);
    EXPECT_EQ(cairo_image_surface_get_height(before), 1280);
    EXPECT_EQ(pixelAt(before, 50, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(pixelAt(after, 50, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixelAt(after, 650, 50) & 0xFFFFFF, 0xFF0000u);
    cairo_surface_destroy(before);
    cairo_surface_destroy(after);
}

TEST_F(HeadlessBackendTest, AScaledScreenshotIsTheStageAtThatShareOfItsSize) {
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->graphics().beginFill(0xFF0000);
    panel->graphics().drawRect(600, 0, 100, 100);
    panel->graphics().endFill();
    const std::string half = (dir / "half.png").string();
    ASSERT_TRUE(backend.writeScreenshot(half, 0.5));

    cairo_surface_t* picture = cairo_image_surface_create_from_png(half.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 360);
    EXPECT_EQ(cairo_image_surface_get_height(picture), 640);
    // Halved, the square covers 300 to 350 across and 0 to 50 down, which puts its centre at 325,
    // 25.
    EXPECT_EQ(pixelAt(picture, 325, 25) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(pixelAt(picture, 25, 25) & 0xFFFFFF, 0xFF0000u);
    cairo_surface_destroy(picture);
}

TEST_F(HeadlessBackendTest, AnUnwritablePathIsReportedNotThrown) {
    // The directory "missing" is never created, so the file cannot be opened.
    EXPECT_FALSE(backend.writeScreenshot((dir / "missing" / "shot.png").string(), 1.0));
}

}  // namespace
