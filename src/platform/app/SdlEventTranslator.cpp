/*
 * Sorts SDL events by type and passes them on as touches, wheel moves, keys and text to the stage,
 * or as state changes to the lifecycle. Pointer positions go through toDesign, which fits the
 * design into the window size given with the event. Two pieces of state outlive an event: whether
 * the left button is down, and which touch id each finger on the glass holds. Both serve to drop
 * moves and releases that have no press before them.
 */
#include "platform/app/SdlEventTranslator.h"

#include "platform/app/Lifecycle.h"
#include "platform/app/Viewport.h"
#include "platform/display/Stage.h"

namespace platform {

SdlEventTranslator::SdlEventTranslator(Stage& stage, Lifecycle& lifecycle)
    : stage_(stage), lifecycle_(lifecycle) {}

void SdlEventTranslator::translate(const SDL_Event& event, PixelSize windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            translateMouseButton(event.button, windowSize);
            break;
        case SDL_MOUSEMOTION:
            translateMouseMotion(event.motion, windowSize);
            break;
        case SDL_MOUSEWHEEL:
            translateWheel(event.wheel, windowSize);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(event.tfinger, windowSize);
            break;
        case SDL_TEXTINPUT:
            stage_.handleTextInput(event.text.text);
            break;
        case SDL_KEYDOWN:
            translateKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            translateWindow(event.window);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle_.activate();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            lifecycle_.deactivate();
            break;
        case SDL_QUIT:
            lifecycle_.quit();
            break;
        default:
            break;
    }
}

// The viewport is worked out anew on each call, so a resized window needs no notice here. With a
// 720 x 1280 design in a 720 x 1480 window the scale is 1 and the top band is 100 high, so window
// y 100 becomes design y 0, and y 40 becomes -60.
Point SdlEventTranslator::toDesign(double windowX, double windowY, PixelSize windowSize) const {
    return Viewport::fit(windowSize, stage_.stageWidth(), stage_.stageHeight())
        .toDesign(windowX, windowY, stage_.stageWidth(), stage_.stageHeight());
}

void SdlEventTranslator::touch(TouchPhase phase, int touchId, int windowX, int windowY,
                               PixelSize windowSize) {
    // A mouse position names a whole pixel: its centre is meant.
    const Point point = toDesign(windowX + 0.5, windowY + 0.5, windowSize);
    stage_.handleTouch(phase, touchId, point.x, point.y);
}

void SdlEventTranslator::translateMouseButton(const SDL_MouseButtonEvent& button,
                                              PixelSize windowSize) {
    // Fingers arrive as finger events of their own; SDL's mouse copies of them are dropped.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // A second press or a release without a press changes nothing, so the stage sees Begin and End
    // of the mouse touch strictly in turn.
    if (down == mouseDown_) {
        return;
    }
    mouseDown_ = down;
    touch(down ? TouchPhase::Begin : TouchPhase::End, kMouseTouchId, button.x, button.y,
          windowSize);
}

void SdlEventTranslator::translateMouseMotion(const SDL_MouseMotionEvent& motion,
                                              PixelSize windowSize) {
    // There is no hovering: the mouse moves a touch only while the left button holds it down.
    if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
        return;
    }
    touch(TouchPhase::Move, kMouseTouchId, motion.x, motion.y, windowSize);
}

void SdlEventTranslator::translateWheel(const SDL_MouseWheelEvent& wheel, PixelSize windowSize) {
    if (wheel.which == SDL_TOUCH_MOUSEID || wheel.y == 0) {
        return;
    }
    int x = 0;
    int y = 0;
    // The position is asked of SDL's mouse state, relative to the window that has the mouse focus,
    // and is moved to the pixel's centre as in touch.
    SDL_GetMouseState(&x, &y);
    const Point point = toDesign(x + 0.5, y + 0.5, windowSize);
    // Turned away from the player, the wheel moves the content down, as a drag down would.
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    // Two notches with wheel.y = -2 give -120 design pixels; the same event marked as flipped
    // gives 120.
    stage_.handleWheel(point.x, point.y, notches * kWheelStep);
}

// Finds the finger's touch id or hands out the next one. The counter only goes up, so an id is not
// used again after its finger lifts: fingers get 1 and 2, and the first one coming back gets 3.
int SdlEventTranslator::touchIdOf(SDL_FingerID finger) {
    auto [entry, added] = fingers_.try_emplace(finger, nextFingerTouchId_);
    if (added) {
        ++nextFingerTouchId_;
    }
    return entry->second;
}

void SdlEventTranslator::translateFinger(const SDL_TouchFingerEvent& finger, PixelSize windowSize) {
    // Looked up before touchIdOf, which would enter an unknown finger and make a stray move look
    // like a touch in progress.
    const bool known = fingers_.contains(finger.fingerId);
    if (finger.type != SDL_FINGERDOWN && !known) {
        return;  // a finger that touched down before the window saw it
    }
    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Begin
                             : finger.type == SDL_FINGERUP ? TouchPhase::End
                                                           : TouchPhase::Move;
    // The id has to be fetched before the entry is erased; the other way round, the End would
    // carry a fresh id that matches no Begin.
    const int id = touchIdOf(finger.fingerId);
    if (phase == TouchPhase::End) {
        fingers_.erase(finger.fingerId);
    }
    // Finger positions are fractions of the window.
    const Point point =
        toDesign(finger.x * windowSize.width, finger.y * windowSize.height, windowSize);
    stage_.handleTouch(phase, id, point.x, point.y);
}

// Holding a key down repeats Backspace and Tab, so deleting and moving the focus go on, while
// Enter and Back act only on the first press, so that one long press does not confirm or go back
// several times.
void SdlEventTranslator::translateKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            stage_.handleKey(Key::Backspace);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (key.repeat == 0) {
                stage_.handleKey(Key::Enter);
            }
            return;
        case SDLK_TAB:
            stage_.handleKey((key.keysym.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab);
            return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (key.repeat == 0) {
                stage_.handleKey(Key::Back);
            }
            return;
        default:
            return;
    }
}

// Losing the focus is not among the cases: a window that is visible behind another stays active.
// One appearance may bring several of the activating events, which relies on Lifecycle ignoring an
// unchanged state.
void SdlEventTranslator::translateWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            lifecycle_.activate();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            lifecycle_.deactivate();
            break;
        default:
            break;
    }
}

}  // namespace platform
