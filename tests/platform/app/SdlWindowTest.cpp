#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/app/SdlWindow.h"
#include "platform/display/Rectangle.h"
#include "platform/picture/Picture.h"

using namespace platform;

namespace {

std::shared_ptr<Picture> solid(PixelSize size, double red, double green, double blue) {
    auto picture = Picture::create(size.width, size.height);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

// SDL's own window: the one the class under test opened.
SDL_Window* openedWindow() {
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

uint32_t shownPixel(int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(openedWindow());
    uint32_t pixel = 0;
    SDL_LockSurface(shown);
    const auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
    pixel = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_UnlockSurface(shown);
    uint8_t red = 0, green = 0, blue = 0;
    SDL_GetRGB(pixel, shown->format, &red, &green, &blue);
    return (static_cast<uint32_t>(red) << 16) | (green << 8) | blue;
}

// SDL's dummy video driver keeps a window's pixels in memory, where the test reads them.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(shownPixel(15, 12), 0xFF0000u);
    EXPECT_EQ(shownPixel(16, 16), 0xFF0000u);

    // A changed part reaching out of the window is cut to it.
    window->present(*solid(size, 0, 1, 0), {{-5, -5, 1e6, 8}});
    EXPECT_EQ(shownPixel(0, 2), 0x00FF00u);
    EXPECT_EQ(shownPixel(size.width - 1, 2), 0x00FF00u);
    EXPECT_EQ(shownPixel(0, 3), 0xFF0000u);
}

TEST_F(SdlWindowTest, ASmallerFrameStandsAtItsOriginBetweenBlackBands) {
    const PixelSize size = window->pixelSize();
    window->present(*solid(size, 1, 0, 0), {{0, 0, double(size.width), double(size.height)}});
    const PixelSize half{size.width / 2, size.height / 2};
    const int left = size.width / 4;
    const int top = size.height / 4;
    window->present(*solid(half, 0, 0, 1), {{0, 0, double(half.width), double(half.height)}}, left,
                    top);
    EXPECT_EQ(shownPixel(left + 1, top + 1), 0x0000FFu);
    EXPECT_EQ(shownPixel(left - 1, top + 1), 0x000000u);
    EXPECT_EQ(shownPixel(size.width - 1, size.height - 1), 0x000000u);

    // A changed part lands at the same place.
    window->present(*solid(half, 0, 1, 0), {{0, 0, 2, 2}}, left, top);
    EXPECT_EQ(shownPixel(left + 1, top + 1), 0x00FF00u);
    EXPECT_EQ(shownPixel(left + 3, top + 3), 0x0000FFu);
}

}  // namespace
