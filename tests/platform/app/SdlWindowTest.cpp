/*
 * Opens a window on SDL's dummy video driver, presents frames of one plain colour and reads single
 * pixels back. Each test first fills the window with red, so that later frames show which pixels
 * were replaced, which were left alone and which were blackened as bands. The sizes come from the
 * window itself rather than from the size asked for.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "../../support/DummyWindow.h"
#include "platform/app/SdlWindow.h"
#include "platform/display/Rectangle.h"
#include "platform/picture/Picture.h"

using namespace platform;
using zado::testsupport::shownPixel;

namespace {

// Destroying the cairo context ends the drawing only. The surface belongs to the picture, which is
// returned.
std::shared_ptr<Picture> solid(PixelSize size, double red, double green, double blue) {
    auto picture = Picture::create(size.width, size.height);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

// SDL's dummy video driver keeps a window's pixels in memory, where the test reads them.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so the variable must be set before the
        // window opens.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = SdlWindow::open("test", {90, 160}, error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, ShowsOnlyTheChangedPartOfAFrame) {
    const PixelSize size = window->pixelSize();
    ASSERT_GT(size.width, 20);
    ASSERT_GT(size.height, 20);
    window->present(*solid(size, 1, 0, 0), {{0, 0, double(size.width), double(size.height)}});
    EXPECT_EQ(shownPixel(5, 5), 0xFF0000u);

    // Two parts apart: what lies between them stays as it was.
    window->present(*solid(size, 0, 0, 1), {{10, 10, 5, 5}, {18, 18, 2, 2}});
    EXPECT_EQ(shownPixel(12, 12), 0x0000FFu);
    EXPECT_EQ(shownPixel(19, 19), 0x0000FFu);
    EXPECT_EQ(shownPixel(5, 5), 0xFF0000u);
    // The first part covers columns 10 to 14, so column 15 is just outside. The next point, (16,
    // 16), lies between the two parts and would turn blue if they were merged into one rectangle.
    EXPECT_EQ(shownPixel(15, 12), 0xFF0000u);
    EXPECT_EQ(shownPixel(16, 16), 0xFF0000u);

    // A changed part reaching out of the window is cut to it.
    window->present(*solid(size, 0, 1, 0), {{-5, -5, 1e6, 8}});
    EXPECT_EQ(shownPixel(0, 2), 0x00FF00u);
    EXPECT_EQ(shownPixel(size.width - 1, 2), 0x00FF00u);
    // The part starts at -5 and is 8 high, so it ends before row 3: rows 0 to 2 turn green and
    // this one stays red.
    EXPECT_EQ(shownPixel(0, 3), 0xFF0000u);
}

TEST_F(SdlWindowTest, ASmallerFrameStandsAtItsOriginBetweenBlackBands) {
    const PixelSize size = window->pixelSize();
    window->present(*solid(size, 1, 0, 0), {{0, 0, double(size.width), double(size.height)}});
    // Half the size at a quarter offset stands in the middle. A window of 90 by 160 gives a frame
    // of 45 by 80 at (22, 40).
    const PixelSize half{size.width / 2, size.height / 2};
    const int left = size.width / 4;
    const int top = size.height / 4;
    window->present(*solid(half, 0, 0, 1), {{0, 0, double(half.width), double(half.height)}}, left,
                    top);
    EXPECT_EQ(shownPixel(left + 1, top + 1), 0x0000FFu);
    // The window was all red before, so black here shows that the bands are painted and not just
    // left alone.
    EXPECT_EQ(shownPixel(left - 1, top + 1), 0x000000u);
    EXPECT_EQ(shownPixel(size.width - 1, size.height - 1), 0x000000u);

    // A changed part lands at the same place.
    window->present(*solid(half, 0, 1, 0), {{0, 0, 2, 2}}, left, top);
    EXPECT_EQ(shownPixel(left + 1, top + 1), 0x00FF00u);
    // The 2 by 2 part ends before this point, which keeps the blue of the frame before.
    EXPECT_EQ(shownPixel(left + 3, top + 3), 0x0000FFu);
}

}  // namespace
