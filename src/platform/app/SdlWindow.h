#pragma once

#include <memory>
#include <string>

#include "platform/app/PixelSize.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Picture;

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

    // Shows a frame stretched over the whole window.
    void present(const Picture& frame);
    // Turns the platform's text entry (and its input method) on or off.
    void setTextInput(bool enabled);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    bool ensureTexture(PixelSize size);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    PixelSize textureSize_;
};

}  // namespace platform
