#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// A button of state views: up at rest, down while a touch that began on it is held over it
// (over serves when no down view is given), hit-tested on hitTestState (the shown state when
// none). A disabled button keeps its up look and reports no taps.
class SimpleButton : public DisplayObjectContainer {
public:
    SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr,
                 std::shared_ptr<DisplayObject> overState = nullptr,
                 std::shared_ptr<DisplayObject> downState = nullptr,
                 std::shared_ptr<DisplayObject> hitTestState = nullptr);
    std::string className() const override { return "SimpleButton"; }

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> view);
    void setOverState(std::shared_ptr<DisplayObject> view);
    void setDownState(std::shared_ptr<DisplayObject> view);
    void setHitTestState(std::shared_ptr<DisplayObject> view);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }

    bool acceptsTap() const override { return enabled_; }
    bool hitsLocal(Point local) const override;

private:
    void showState();
    const std::shared_ptr<DisplayObject>& pressedLook() const;

    std::shared_ptr<DisplayObject> up_;
    std::shared_ptr<DisplayObject> over_;
    std::shared_ptr<DisplayObject> down_;
    std::shared_ptr<DisplayObject> hit_;
    bool enabled_ = true;
    bool pressed_ = false;
    Subscription begin_;
    Subscription overTouch_;
    Subscription out_;
    Subscription end_;
};

}  // namespace platform
