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
    // Turns the platform's text entry (and its input method) on or off.
    void setTextInput(bool enabled);

private:
    explicit SdlWindow(SDL_Window* window);

    SDL_Window* window_;
};

}  // namespace platform
