#pragma once

#include <SDL.h>

#include <cstdint>

// SDL's dummy video driver keeps a window's pixels in memory, where a test reads them. Kept
// header-only and on SDL alone, for the platform's own tests.
namespace zado::testsupport {

// SDL's own window: the one the class under test opened.
inline SDL_Window* openedWindow() {
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

// The colour the window shows at (x, y), as 0xRRGGBB.
inline uint32_t shownPixel(int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(openedWindow());
    SDL_LockSurface(shown);
    const auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_UnlockSurface(shown);
    uint8_t red = 0, green = 0, blue = 0;
    SDL_GetRGB(pixel, shown->format, &red, &green, &blue);
    return (static_cast<uint32_t>(red) << 16) | (green << 8) | blue;
}

}  // namespace zado::testsupport
