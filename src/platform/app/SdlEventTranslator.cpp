#include "platform/app/SdlEventTranslator.h"

#include "platform/app/Lifecycle.h"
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
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(event.tfinger);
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

namespace {

double toDesign(int windowCoordinate, int windowExtent, double designExtent) {
    if (windowExtent <= 0) {
        return 0;
    }
    return (windowCoordinate + 0.5) * designExtent / windowExtent;
}

}  // namespace

void SdlEventTranslator::translateMouseButton(const SDL_MouseButtonEvent& button,
                                              PixelSize windowSize) {
    // Fingers arrive as finger events of their own; SDL's mouse copies of them are dropped.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown_) {
        return;
    }
    mouseDown_ = down;
    stage_.handleTouch(down ? TouchPhase::Begin : TouchPhase::End, kMouseTouchId,
                       toDesign(button.x, windowSize.width, stage_.stageWidth()),
                       toDesign(button.y, windowSize.height, stage_.stageHeight()));
}

void SdlEventTranslator::translateMouseMotion(const SDL_MouseMotionEvent& motion,
                                              PixelSize windowSize) {
    if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
        return;
    }
    stage_.handleTouch(TouchPhase::Move, kMouseTouchId,
                       toDesign(motion.x, windowSize.width, stage_.stageWidth()),
                       toDesign(motion.y, windowSize.height, stage_.stageHeight()));
}

int SdlEventTranslator::touchIdOf(SDL_FingerID finger) {
    auto [entry, added] = fingers_.try_emplace(finger, nextFingerTouchId_);
    if (added) {
        ++nextFingerTouchId_;
    }
    return entry->second;
}

void SdlEventTranslator::translateFinger(const SDL_TouchFingerEvent& finger) {
    const bool known = fingers_.contains(finger.fingerId);
    if (finger.type != SDL_FINGERDOWN && !known) {
        return;  // a finger that touched down before the window saw it
    }
    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Begin
                             : finger.type == SDL_FINGERUP ? TouchPhase::End
                                                           : TouchPhase::Move;
    const int id = touchIdOf(finger.fingerId);
    if (phase == TouchPhase::End) {
        fingers_.erase(finger.fingerId);
    }
    // Finger positions are fractions of the window.
    stage_.handleTouch(phase, id, finger.x * stage_.stageWidth(), finger.y * stage_.stageHeight());
}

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
