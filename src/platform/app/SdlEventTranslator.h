#pragma once

#include <SDL.h>

#include <map>

#include "platform/app/PixelSize.h"

namespace platform {

class Lifecycle;
class Stage;

// Turns SDL's events into the client's: the left mouse button and every finger become
// touches in design coordinates (the window stretched over the 720 x 1280 design, each axis
// on its own), typed text and Enter and Backspace go to the focused field, Escape and the
// Android back key are the hardware back key, the window being shown or hidden activates or
// deactivates the application, and closing the window quits it.
class SdlEventTranslator {
public:
    // The mouse is touch 0; fingers get ids from 1 up.
    static constexpr int kMouseTouchId = 0;

    SdlEventTranslator(Stage& stage, Lifecycle& lifecycle);

    // windowSize: the window in screen coordinates, the space of mouse positions.
    void translate(const SDL_Event& event, PixelSize windowSize);

private:
    void translateMouseButton(const SDL_MouseButtonEvent& button, PixelSize windowSize);
    void translateMouseMotion(const SDL_MouseMotionEvent& motion, PixelSize windowSize);
    void translateFinger(const SDL_TouchFingerEvent& finger);
    void translateKey(const SDL_KeyboardEvent& key);
    void translateWindow(const SDL_WindowEvent& window);
    int touchIdOf(SDL_FingerID finger);

    Stage& stage_;
    Lifecycle& lifecycle_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFingerTouchId_ = kMouseTouchId + 1;
};

}  // namespace platform
