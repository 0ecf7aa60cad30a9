#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"

namespace zado::ui::shell {

// A masked box of scrollWidth x scrollHeight around one content object, with a bar to its
// right (up arrow, track, thumb, down arrow) and touch dragging. The stored position runs from
// 0 (top) to 1 (bottom); the content eases to it on the next display frame. Scrolling moves
// only the content holder, never redraws the content. The bar and the dragging work only
// while the content is taller than the box. Empty bar pictures leave only dragging and the
// owner's calls.
class ScrollBarTool : public platform::Sprite {
public:
    using Picture = std::shared_ptr<platform::DisplayObject>;

    static constexpr double kStep = 0.1;
    static constexpr double kSpeed = 1;
    static constexpr int64_t kTrackRepeatMs = 50;
    // Screen pixels a touch must move before the content follows it.
    static constexpr double kDragThreshold = 5;

    // A missing picture counts as an empty one.
    ScrollBarTool(Picture upArrow, Picture downArrow, Picture scrollBar, Picture scrollBG,
                  double scrollWidth, double scrollHeight, platform::EventLoop& loop);
    ~ScrollBarTool() override;
    std::string className() const override { return "ScrollBarTool"; }

    // Makes body the holder's only child and lays the box out again; the position is kept.
    void setCartBody(std::shared_ptr<platform::DisplayObject> body);
    std::shared_ptr<platform::DisplayObject> getCartBody() const;
    // Stores the position (clamped to [0, 1]) and scrolls to it.
    void setPosition(double value);
    using platform::Sprite::setPosition;
    double getBodyY() const { return cartBody_->y(); }

    double scrollWidth() const { return scrollWidth_; }
    double scrollHeight() const { return scrollHeight_; }

private:
    void layout();
    double contentHeight() const { return cartBody_->height(); }
    bool overflows() const { return contentHeight() > scrollHeight_; }
    void moveTo();
    void stepBy(double delta);
    void easeOneFrame();

    void enablePointer();
    void disablePointer();
    void beginThumbDrag(const platform::TouchEvent& event);
    void moveThumbDrag(const platform::TouchEvent& event);
    void endThumbDrag();
    void beginTrackRepeat(const platform::TouchEvent& event);
    void stepTowardsPointer();
    void endTrackRepeat();
    void beginTouchDrag(const platform::TouchEvent& event);
    void moveTouchDrag(const platform::TouchEvent& event);
    void endTouchDrag(const platform::TouchEvent& event);
    double boxY(const platform::TouchEvent& event) const;
    static double screenY(const platform::TouchEvent& event);

    platform::EventLoop& loop_;
    Picture upArrow_;
    Picture downArrow_;
    Picture scrollBar_;
    Picture scrollBG_;
    double scrollWidth_;
    double scrollHeight_;
    double trackHeight_ = 0;
    double thumbHeight_ = 0;

    std::shared_ptr<platform::Sprite> cartBody_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Shape> maskPic_ = std::make_shared<platform::Shape>();
    std::shared_ptr<platform::Sprite> square_ = std::make_shared<platform::Sprite>();

    double position_ = 0;
    double movingTarget_ = 0;
    platform::Subscription frameStep_;

    bool pointerOn_ = false;
    platform::Subscription upPress_;
    platform::Subscription downPress_;
    platform::Subscription thumbPress_;
    platform::Subscription trackPress_;
    platform::Subscription trackRelease_;
    platform::Subscription trackOut_;
    platform::Subscription boxTouchBegin_;
    platform::Subscription boxTouchMove_;

    double tmpy_ = 0;
    platform::Subscription thumbMove_;
    platform::Subscription thumbRelease_;

    double trackPointerY_ = 0;
    int trackTouchId_ = 0;
    std::unique_ptr<platform::Timer> trackTimer_;
    platform::Subscription trackTick_;

    bool touched_ = false;
    bool beginMoveFlg_ = false;
    int touchMoveID_ = 0;
    double moveBeginY_ = 0;
    platform::Subscription touchEnd_;
};

}  // namespace zado::ui::shell
