/*
 * Opens a window and brings cairo-drawn pixels to the screen through SDL's window surface, in
 * software. There are two paths: present copies the changed boxes from a separate frame, while
 * pixelsAt lends out the surface's own memory to draw into and show merely publishes it. Both end
 * in update, which tells SDL which parts to refresh. The lent memory lasts only as long as SDL
 * keeps the surface, so a caller on the second path has to check pixelsReplaced before drawing and
 * call pixelsAt again when it returns true.
 */
#include "platform/app/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/display/Rectangle.h"
#include "platform/log/Log.h"
#include "platform/picture/Picture.h"

namespace platform {

namespace {

// The largest size of the design that fits nine tenths of the usable display, never larger
// than the design itself.
PixelSize initialWindowSize(PixelSize design) {
    // Falls back on the design size when the display cannot be measured. With 1920 x 1000 usable
    // and a 720 x 1280 design, the factors are 1, 2.4 and 0.703125; the smallest wins and gives a
    // window of 506 x 900.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return design;
    }
    const double fit =
        std::min({1.0, 0.9 * usable.w / design.width, 0.9 * usable.h / design.height});
    return {std::max(1, static_cast<int>(std::lround(design.width * fit))),
            std::max(1, static_cast<int>(std::lround(design.height * fit)))};
}

// The whole pixels of box inside a frame of the given size.
SDL_Rect pixelBox(const Rectangle& box, PixelSize frame) {
    // Rounds outwards, so that a pixel the box only partly covers is included: from x 10.4 to 20.2
    // gives left 10 and width 11. Using left and top as the lower bounds below keeps width and
    // height from going negative for a box outside the frame, which comes out empty.
    const int left = std::clamp(static_cast<int>(box.x), 0, frame.width);
    const int top = std::clamp(static_cast<int>(box.y), 0, frame.height);
    return {left, top,
            std::clamp(static_cast<int>(std::ceil(box.right())), left, frame.width) - left,
            std::clamp(static_cast<int>(std::ceil(box.bottom())), top, frame.height) - top};
}

// Call it right after the failing SDL function: a later SDL call may replace the error text. That
// is why open fills in the error before it cleans up.
std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, PixelSize designSize,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = sdlError("cannot start SDL video");
        return nullptr;
    }
    const PixelSize size = initialWindowSize(designSize);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = sdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Frames arrive drawn at the window's pixel size and are copied into the window's own
    // pixels, only where they changed: no GPU, no GL driver and its threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Asked for once here so that a window that cannot be drawn into fails in open and not at the
    // first frame. The hint has to be set by then, as SDL reads it when it creates the surface.
    if (SDL_GetWindowSurface(window) == nullptr) {
        error = sdlError("cannot draw into the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL may start with text input switched on; it stays off until setTextInput asks for it.
    SDL_StopTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::SdlWindow(SDL_Window* window) : window_(window) {}

SdlWindow::~SdlWindow() {
    // The window goes before the subsystem it belongs to.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize SdlWindow::pixelSize() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
    return size;
}

void SdlWindow::present(const Picture& frame, const std::vector<Rectangle>& changed, int originX,
                        int originY) {
    // Fetched on every call and not kept, since SDL replaces the surface when the window's size
    // changes and the old pointer is then invalid.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr || frame.width() <= 0 || frame.height() <= 0) {
        ZADO_LOG(Warning, sdlError("cannot draw into the window"));
        return;
    }
    cairo_surface_t* surface = frame.surface();
    // Makes cairo finish any pending drawing before SDL reads the memory directly.
    cairo_surface_flush(surface);
    // Cairo's ARGB32 is a native-endian 32-bit word per pixel, which is SDL's ARGB8888.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface), frame.width(), frame.height(), 32,
        cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr) {
        ZADO_LOG(Warning, sdlError("cannot show a frame"));
        return;
    }
    // The frame is the whole picture, premultiplied: it is copied, never blended.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const PixelSize size{frame.width(), frame.height()};
    for (const Rectangle& box : changed) {
        SDL_Rect area = pixelBox(box, size);
        // A box over the whole frame also refreshes the bands, which no box reaches. The fill may
        // wipe boxes copied earlier in this loop, but the full copy that follows puts them back.
        if (area.w == size.width && area.h == size.height) {
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        }
        if (area.w > 0 && area.h > 0) {
            SDL_Rect placed{area.x + originX, area.y + originY, area.w, area.h};
            SDL_BlitSurface(source, &area, target, &placed);
        }
    }
    // Frees only the wrapper; the pixels still belong to the frame.
    SDL_FreeSurface(source);
    update(changed, size, originX, originY);
}

std::shared_ptr<Picture> SdlWindow::pixelsAt(int x, int y, PixelSize size) {
    // Forgetting the old surface first means that, if there is none now, pixelsReplaced reports
    // true once one appears.
    lent_ = {};
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return nullptr;
    }
    // Noted before the checks below, so a surface that is refused counts as seen. Otherwise
    // pixelsReplaced would stay true and its caller would start over at each frame.
    lent_ = {surface, surface->pixels, surface->w, surface->h, size};
    // A surface that must be locked has a usable address only between lock and unlock, but the
    // picture keeps its pointer for longer.
    if (SDL_MUSTLOCK(surface) || x < 0 || y < 0 || size.width <= 0 || size.height <= 0 ||
        x + size.width > surface->w || y + size.height > surface->h) {
        return nullptr;
    }
    // Cairo's ARGB32 is a native-endian 32-bit word per pixel: SDL's ARGB8888, and its RGB888
    // but for the top byte, which that format leaves unused.
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
        return nullptr;
    }
    // The pitch is the length of a row in bytes, padding included: with a pitch of 2880, the
    // corner at (10, 2) lies 2 * 2880 + 10 * 4 = 5800 bytes in.
    auto* corner = static_cast<unsigned char*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(y) * surface->pitch +
                   static_cast<std::ptrdiff_t>(x) * 4;
    // Passing the window's pitch as the stride lets cairo step from row to row of the full surface
    // while drawing only inside the box. Cairo does not take over the memory.
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(
        corner, CAIRO_FORMAT_ARGB32, size.width, size.height, surface->pitch);
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return nullptr;
    }
    return std::make_shared<Picture>(pixels);
}

bool SdlWindow::pixelsReplaced() {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The remembered pointers are only compared, never followed, as they may be stale. Memory and
    // size are checked too, because a new surface can land at the old address.
    return surface == nullptr || surface != lent_.surface || surface->pixels != lent_.pixels ||
           surface->w != lent_.width || surface->h != lent_.height;
}

void SdlWindow::clear() {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
}

void SdlWindow::show(const std::vector<Rectangle>& changed, int originX, int originY) {
    // Measures the boxes against the size given to the last pixelsAt, so that call has to come
    // first.
    update(changed, lent_.area, originX, originY);
}

void SdlWindow::update(const std::vector<Rectangle>& changed, PixelSize frame, int originX,
                       int originY) {
    const SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) {
        return;
    }
    const SDL_Rect window{0, 0, target->w, target->h};
    std::vector<SDL_Rect> shown;
    bool whole = false;
    for (const Rectangle& box : changed) {
        const SDL_Rect area = pixelBox(box, frame);
        // After a full redraw the bands may have been repainted as well, and since they lie
        // outside the boxes the whole window has to be refreshed.
        whole = whole || (area.w == frame.width && area.h == frame.height);
        const SDL_Rect placed{area.x + originX, area.y + originY, area.w, area.h};
        // Boxes are cut to the window, as the origin can push them over its edge: 700 pixels
        // placed at x 40 in a window 720 wide leave 680.
        if (SDL_Rect visible;
            area.w > 0 && area.h > 0 && SDL_IntersectRect(&placed, &window, &visible) == SDL_TRUE) {
            shown.push_back(visible);
        }
    }
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (!shown.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    }
}

void SdlWindow::setTextInput(bool enabled) {
    if (enabled) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace platform
