/*
 * Shows one state view at a time as the button's only child. Touch listeners and the setters of
 * shown views change the pressed flag, the enabled flag or a view, then call showState(), which
 * picks the look from them and swaps the child. The hit view takes no part in this and only
 * answers hit tests.
 */
#include "platform/display/SimpleButton.h"

namespace platform {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> upState,
                           std::shared_ptr<DisplayObject> overState,
                           std::shared_ptr<DisplayObject> downState,
                           std::shared_ptr<DisplayObject> hitTestState)
    : up_(std::move(upState)),
      over_(std::move(overState)),
      down_(std::move(downState)),
      hit_(std::move(hitTestState)) {
    setMouseChildren(false);
    setButtonMode(true);
    begin_ = addTouchListener(TouchType::Begin, [this](TouchEvent& event) {
        if (event.target == this && enabled_) {
            pressed_ = true;
            showState();
        }
    });
    overTouch_ = addTouchListener(TouchType::Over, [this](TouchEvent& event) {
        if (event.target == this && enabled_) {
            pressed_ = true;
            showState();
        }
    });
    // Neither this nor the end listener checks the target or enabled_, so a press is cleared
    // whatever state the button is in.
    out_ = addTouchListener(TouchType::Out, [this](TouchEvent&) {
        pressed_ = false;
        showState();
    });
    end_ = addTouchListener(TouchType::End, [this](TouchEvent&) {
        pressed_ = false;
        showState();
    });
    showState();
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> view) {
    up_ = std::move(view);
    showState();
}

void SimpleButton::setOverState(std::shared_ptr<DisplayObject> view) {
    over_ = std::move(view);
    showState();
}

void SimpleButton::setDownState(std::shared_ptr<DisplayObject> view) {
    down_ = std::move(view);
    showState();
}

void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> view) {
    hit_ = std::move(view);
}

void SimpleButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) {
        pressed_ = false;
    }
    showState();
}

const std::shared_ptr<DisplayObject>& SimpleButton::pressedLook() const {
    if (down_) {
        return down_;
    }
    return over_ ? over_ : up_;
}

void SimpleButton::showState() {
    const std::shared_ptr<DisplayObject>& look = pressed_ ? pressedLook() : up_;
    // A look already shown stays in place, so repeated touches do not take the child out and put
    // it back.
    if (numChildren() == 1 && getChildAt(0) == look) {
        return;
    }
    removeChildren();
    if (look) {
        addChild(look);
    }
}

bool SimpleButton::hitsLocal(Point local) const {
    if (hit_) {
        // The point goes through the inverse of the hit view's transform: with that view moved by
        // (10, 0), (15, 5) is tested as (5, 5).
        return hit_->hitsLocal(hit_->transform().inverted().apply(local));
    }
    return DisplayObjectContainer::hitsLocal(local);
}

}  // namespace platform
