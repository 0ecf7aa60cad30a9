#pragma once

#include <SDL.h>

#include <map>

#include "platform/app/PixelSize.h"
#include "platform/display/Point.h"
#include "platform/display/TouchEvent.h"

namespace platform {

class Lifecycle;
class Stage;

// Turns SDL's events into the client's: the left mouse button and every finger become
// touches in design coordinates (the 720 x 1280 design as large as the window holds it,
// centred, with bands), the mouse wheel scrolls what lies under the pointer, typed text and
// Enter and Backspace go to the focused field, Tab and Shift+Tab move the focus, Escape and
// the Android back key are the hardware back key, the window being shown or hidden activates
// or deactivates the application, and closing the window quits it.
class SdlEventTranslator {
public:
    // The mouse is touch 0; fingers get ids from 1 up.
    static constexpr int kMouseTouchId = 0;
    // How far one notch of the wheel scrolls, in design pixels.
    static constexpr double kWheelStep = 60;

    SdlEventTranslator(Stage& stage, Lifecycle& lifecycle);

    // windowSize: the window in screen coordinates, the space of mouse positions.
    void translate(const SDL_Event& event, PixelSize windowSize);

private:
    void translateMouseButton(const SDL_MouseButtonEvent& button, PixelSize windowSize);
    void translateMouseMotion(const SDL_MouseMotionEvent& motion, PixelSize windowSize);
    void translateWheel(const SDL_MouseWheelEvent& wheel, PixelSize windowSize);
    void translateFinger(const SDL_TouchFingerEvent& finger, PixelSize windowSize);
    void translateKey(const SDL_KeyboardEvent& key);
    void translateWindow(const SDL_WindowEvent& window);
    int touchIdOf(SDL_FingerID finger);
    Point toDesign(double windowX, double windowY, PixelSize windowSize) const;
    void touch(TouchPhase phase, int touchId, int windowX, int windowY, PixelSize windowSize);

    Stage& stage_;
    Lifecycle& lifecycle_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFingerTouchId_ = kMouseTouchId + 1;
};

}  // namespace platform
