#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/PixelSize.h"

struct SDL_Window;

namespace platform {

class Picture;
struct Rectangle;

// One resizable SDL window that shows ARGB frames drawn by the client. Owns SDL's video
// subsystem for as long as it lives.
class SdlWindow {
public:
    // nullptr and an error text when no window can be opened (no display, no video driver).
    static std::unique_ptr<SdlWindow> open(const std::string& title, PixelSize designSize,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The window's size in screen coordinates, the space of mouse positions.
    PixelSize windowSize() const;
    // The size in pixels that a frame should have to fill the window sharply.
    PixelSize pixelSize() const;

    // Shows the parts of a frame that changed (boxes of whole pixels of the frame) with the
    // frame's corner at (originX, originY) in the window, and leaves the rest of the window as it
    // was; when the whole frame changed, what the frame leaves of the window is painted black.
    void present(const Picture& frame, const std::vector<Rectangle>& changed, int originX = 0,
                 int originY = 0);
    // The window's own pixels at the box (x, y, size), which must lie inside the window, as a
    // picture to draw frames into: shown by show(), no frame of the client's own copied in.
    // nullptr when the window's pixels are not 32-bit words of cairo's order. It is good until
    // pixelsReplaced().
    std::shared_ptr<Picture> pixelsAt(int x, int y, PixelSize size);
    // Whether the window's pixels were let go (its size changed) since the last pixelsAt, which
    // should then be asked again.
    bool pixelsReplaced();
    // Paints the whole of the window's own pixels black.
    void clear();
    // Shows the parts of the window's own pixels that changed: the boxes, in whole pixels from
    // (originX, originY); the whole window when a box covers the whole picture of pixelsAt.
    void show(const std::vector<Rectangle>& changed, int originX, int originY);
    // Turns the platform's text entry (and its input method) on or off.
    void setTextInput(bool enabled);

private:
    explicit SdlWindow(SDL_Window* window);
    // Shows the boxes (whole pixels of a frame of the given size, at the origin) of the window's
    // own pixels; the whole window when one covers the whole frame.
    void update(const std::vector<Rectangle>& changed, PixelSize frame, int originX, int originY);

    SDL_Window* window_;
    // The pixels that pixelsAt last looked at: the window's surface, its memory and its size, and
    // the size of the part lent out.
    struct Lent {
        const void* surface = nullptr;
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        PixelSize area;
    } lent_;
};

}  // namespace platform
