/*
 * Scrolls a content holder behind a fixed mask and keeps the bar in step with it. Arrows, track,
 * thumb and setPosition change position_ and go through moveTo, which places the thumb, computes
 * the content's target and leaves the move to a frame listener. A touch drag inside the box
 * instead shifts the holder directly, after cancelling that listener. layout must run whenever the
 * content is replaced, because it decides from the content's height whether the pointer listeners
 * and the thumb are on at all.
 */
#include "zado/ui/shell/ScrollBarTool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/DisplayRoot.h"
#include "platform/loop/EventLoop.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::shell {
namespace {

// The distance within which easing snaps to its target and stops.
constexpr double kSnapDistance = 0.5;
constexpr uint32_t kCoverColor = 0xFFFFFF;

// Puts an empty sprite in place of a null picture, so the rest of the class can use the four
// pictures without null checks.
ScrollBarTool::Picture orEmpty(ScrollBarTool::Picture picture) {
    return picture ? std::move(picture) : std::make_shared<platform::Sprite>();
}

}  // namespace

ScrollBarTool::ScrollBarTool(Picture upArrow, Picture downArrow, Picture scrollBar,
                             Picture scrollBG, double scrollWidth, double scrollHeight,
                             platform::EventLoop& loop)
    : loop_(loop),
      upArrow_(orEmpty(std::move(upArrow))),
      downArrow_(orEmpty(std::move(downArrow))),
      scrollBar_(orEmpty(std::move(scrollBar))),
      scrollBG_(orEmpty(std::move(scrollBG))),
      scrollWidth_(scrollWidth),
      scrollHeight_(scrollHeight) {
    cartBody_->setName("cartBody");
    addChild(cartBody_);
    addChild(scrollBG_);
    addChild(scrollBar_);
    addChild(upArrow_);
    addChild(downArrow_);
    addChild(maskPic_);
    cartBody_->setMask(maskPic_);
    // Runs before the cover is drawn because it may raise scrollHeight_, which the cover has to
    // match.
    layout();
    square_->graphics().beginFill(kCoverColor);
    square_->graphics().drawRect(0, 0, scrollWidth_, scrollHeight_);
    square_->graphics().endFill();
    // The cover is invisible and stays off the display list until a touch drag passes the
    // threshold.
    square_->setAlpha(0);
}

ScrollBarTool::~ScrollBarTool() = default;

// A null body just empties the holder. Since position_ is kept, new content that overflows scrolls
// to the same fraction of its own length.
void ScrollBarTool::setCartBody(std::shared_ptr<platform::DisplayObject> body) {
    cartBody_->removeChildren();
    if (body) {
        cartBody_->addChild(std::move(body));
    }
    layout();
}

std::shared_ptr<platform::DisplayObject> ScrollBarTool::getCartBody() const {
    return cartBody_->getChildAt(0);
}

void ScrollBarTool::setPosition(double value) {
    position_ = value;
    moveTo();
}

void ScrollBarTool::layout() {
    const double up = upArrow_->height();
    const double down = downArrow_->height();
    // Leaves the track at least 15 high: two arrows of 50 in a box of 100 raise the height to 115.
    // The raised value is stored, so later layouts start from it.
    scrollHeight_ = std::max(scrollHeight_, up + down + 15);

    // Arrows, track and thumb share this centre line. With a box 200 wide and a track 20 wide it
    // lies at 210, so an arrow 30 wide starts at 195.
    const double trackCentre = scrollWidth_ + scrollBG_->width() / 2;
    scrollBG_->setX(scrollWidth_);
    upArrow_->setX(trackCentre - upArrow_->width() / 2);
    downArrow_->setX(trackCentre - downArrow_->width() / 2);
    scrollBar_->setX(trackCentre - scrollBar_->width() / 2);

    trackHeight_ = scrollHeight_ - up - down;
    scrollBG_->setY(up);
    scrollBG_->setHeight(trackHeight_);
    upArrow_->setY(0);
    downArrow_->setY(scrollHeight_ - down);

    if (overflows()) {
        // The thumb takes the share of the track that the box takes of the content: a box of 300
        // with arrows of 20 has a track of 260, and content of 600 gives a thumb of 130.
        thumbHeight_ = scrollHeight_ / contentHeight() * trackHeight_;
        scrollBar_->setHeight(thumbHeight_);
        scrollBar_->setY(up + position_ * (trackHeight_ - thumbHeight_));
        scrollBar_->setVisible(true);
        enablePointer();
        moveTo();
    } else {
        disablePointer();
        // An easing still under way would pull the content off the top again after the next line.
        frameStep_.reset();
        cartBody_->setY(0);
        scrollBar_->setVisible(false);
    }

    maskPic_->graphics().clear();
    maskPic_->graphics().beginFill(0x000000);
    maskPic_->graphics().drawRect(0, 0, scrollWidth_, scrollHeight_);
    maskPic_->graphics().endFill();
}

void ScrollBarTool::moveTo() {
    position_ = std::clamp(position_, 0.0, 1.0);
    scrollBar_->setY((trackHeight_ - thumbHeight_) * position_ + upArrow_->height());
    // The content moves up by the hidden part times the position: content of 600 in a box of 300
    // at position 0.5 goes to -150. Content that fits stays at 0.
    movingTarget_ = overflows() ? -(contentHeight() - scrollHeight_) * position_ : 0;
    // The running listener reads movingTarget_ afresh on its next frame, so a new target needs no
    // second listener.
    if (frameStep_.active()) {
        return;
    }
    // With no current event loop the content jumps straight to its target.
    if (!platform::EventLoop::hasCurrent()) {
        cartBody_->setY(movingTarget_);
        return;
    }
    frameStep_ = loop_.onFrame([this] { easeOneFrame(); });
}

// Covers the fraction kSpeed of the remaining distance. At the present value of 1 the first frame
// lands on the target, and the snap then ends the listener.
void ScrollBarTool::easeOneFrame() {
    const double y = cartBody_->y() + (movingTarget_ - cartBody_->y()) * kSpeed;
    if (std::abs(movingTarget_ - y) < kSnapDistance) {
        cartBody_->setY(movingTarget_);
        frameStep_.reset();
        return;
    }
    cartBody_->setY(y);
}

void ScrollBarTool::stepBy(double delta) {
    position_ += delta;
    moveTo();
}

void ScrollBarTool::enablePointer() {
    // layout calls this each time the content overflows; the guard keeps it from subscribing
    // again, which during a thumb drag would bring back the press listener that the drag has
    // dropped.
    if (pointerOn_) {
        return;
    }
    pointerOn_ = true;
    using platform::TouchType;
    upPress_ = upArrow_->addTouchListener(TouchType::Begin,
                                          [this](platform::TouchEvent&) { stepBy(-kStep); });
    downPress_ = downArrow_->addTouchListener(TouchType::Begin,
                                              [this](platform::TouchEvent&) { stepBy(kStep); });
    thumbPress_ = scrollBar_->addTouchListener(
        TouchType::Begin, [this](platform::TouchEvent& event) { beginThumbDrag(event); });
    trackPress_ = scrollBG_->addTouchListener(
        TouchType::Begin, [this](platform::TouchEvent& event) { beginTrackRepeat(event); });
    trackRelease_ = scrollBG_->addTouchListener(
        TouchType::End, [this](platform::TouchEvent&) { endTrackRepeat(); });
    trackOut_ = scrollBG_->addTouchListener(TouchType::Out,
                                            [this](platform::TouchEvent&) { endTrackRepeat(); });
    boxTouchBegin_ = addTouchListener(
        TouchType::Begin, [this](platform::TouchEvent& event) { beginTouchDrag(event); });
    boxTouchMove_ = addTouchListener(TouchType::Move, [this](platform::TouchEvent& event) {
        // Follows the finger that holds the track, so the repeating steps aim at where it is now.
        // Other touches leave the aim alone.
        if (trackTimer_ && trackTimer_->running() && event.touchId == trackTouchId_) {
            trackPointerY_ = boxY(event);
        }
        moveTouchDrag(event);
    });
}

void ScrollBarTool::disablePointer() {
    // A touch drag under way still ends at its release, which takes the cover away.
    pointerOn_ = false;
    upPress_.reset();
    downPress_.reset();
    thumbPress_.reset();
    trackPress_.reset();
    trackRelease_.reset();
    trackOut_.reset();
    boxTouchBegin_.reset();
    boxTouchMove_.reset();
    thumbMove_.reset();
    endTrackRepeat();
}

// Move and release are heard on the display root, so the drag goes on when the pointer leaves the
// narrow thumb. Without a root no drag begins.
void ScrollBarTool::beginThumbDrag(const platform::TouchEvent& event) {
    platform::DisplayRoot* root = displayRoot();
    if (root == nullptr) {
        return;
    }
    tmpy_ = boxY(event);
    thumbPress_.reset();
    using platform::TouchType;
    thumbMove_ = root->addTouchListener(
        TouchType::Move, [this](platform::TouchEvent& moved) { moveThumbDrag(moved); });
    thumbRelease_ =
        root->addTouchListener(TouchType::End, [this](platform::TouchEvent&) { endThumbDrag(); });
}

void ScrollBarTool::moveThumbDrag(const platform::TouchEvent& event) {
    const double pointerY = boxY(event);
    const double top = upArrow_->height();
    const double bottom = downArrow_->y();
    // Moves level with or beyond the arrows are ignored and leave tmpy_ as it was, so the next
    // accepted move is measured from the last accepted one.
    if (pointerY <= top || pointerY >= bottom) {
        return;
    }
    const double thumbY =
        std::clamp(scrollBar_->y() + pointerY - tmpy_, top, bottom - thumbHeight_);
    tmpy_ = pointerY;
    scrollBar_->setY(thumbY);
    // Inverse of the placing in moveTo: with the top at 20, a track of 260 and a thumb of 130, a
    // thumb at 85 gives 65 / 130 = 0.5.
    position_ = (thumbY - top) / (trackHeight_ - thumbHeight_);
    moveTo();
}

void ScrollBarTool::endThumbDrag() {
    thumbMove_.reset();
    thumbRelease_.reset();
    // The content may have stopped overflowing during the drag; the press listener then stays off
    // until enablePointer restores it.
    if (pointerOn_) {
        thumbPress_ = scrollBar_->addTouchListener(
            platform::TouchType::Begin,
            [this](platform::TouchEvent& event) { beginThumbDrag(event); });
    }
}

void ScrollBarTool::beginTrackRepeat(const platform::TouchEvent& event) {
    trackTouchId_ = event.touchId;
    trackPointerY_ = boxY(event);
    // The first step comes with the press itself, and the timer adds another every kTrackRepeatMs
    // until release or until the touch leaves the track. The timer is built once and reused, so
    // its tick has one listener.
    stepTowardsPointer();
    if (!trackTimer_) {
        trackTimer_ = std::make_unique<platform::Timer>(kTrackRepeatMs, 0, loop_);
        trackTick_ = trackTimer_->onTick([this] { stepTowardsPointer(); });
    }
    trackTimer_->reset();
    trackTimer_->start();
}

void ScrollBarTool::stepTowardsPointer() {
    stepBy(trackPointerY_ < scrollBar_->y() ? -kStep : kStep);
}

void ScrollBarTool::endTrackRepeat() {
    if (trackTimer_) {
        trackTimer_->stop();
    }
}

void ScrollBarTool::beginTouchDrag(const platform::TouchEvent& event) {
    const platform::Point local = globalToLocal(event.rootPoint);
    // The listener sits on the whole tool, bar included, so this test limits dragging to the
    // content box. The far edges are excluded: in a box 200 wide, x 199 counts and x 200 already
    // belongs to the track.
    if (local.x < 0 || local.x >= scrollWidth_ || local.y < 0 || local.y >= scrollHeight_) {
        return;
    }
    platform::DisplayRoot* root = displayRoot();
    if (root == nullptr) {
        return;
    }
    touched_ = true;
    touchMoveID_ = event.touchId;
    moveBeginY_ = screenY(event);
    touchEnd_ = root->addTouchListener(
        platform::TouchType::End, [this](platform::TouchEvent& ended) { endTouchDrag(ended); });
}

void ScrollBarTool::moveTouchDrag(const platform::TouchEvent& event) {
    if (!touched_ || event.touchId != touchMoveID_) {
        return;
    }
    const double y = screenY(event);
    // moveBeginY_ stays put below the threshold, so small moves add up until they exceed it. After
    // each applied move it restarts from the new point.
    if (std::abs(y - moveBeginY_) <= kDragThreshold) {
        return;
    }
    if (!beginMoveFlg_) {
        beginMoveFlg_ = true;
        addChild(square_);
    }
    if (overflows()) {
        // The drag owns the content from here; an easing under way would undo it.
        frameStep_.reset();
        const double lowest = -(contentHeight() - scrollHeight_);
        cartBody_->setY(std::clamp(cartBody_->y() + (y - moveBeginY_), lowest, 0.0));
        moveBeginY_ = y;
    }
}

void ScrollBarTool::endTouchDrag(const platform::TouchEvent& event) {
    // The root reports the release of other fingers too; only the one that began the drag may end
    // it.
    if (event.touchId != touchMoveID_) {
        return;
    }
    if (square_->parent() == this) {
        removeChild(square_.get());
    }
    touched_ = false;
    beginMoveFlg_ = false;
    touchEnd_.reset();
}

double ScrollBarTool::boxY(const platform::TouchEvent& event) const {
    return globalToLocal(event.rootPoint).y;
}

double ScrollBarTool::screenY(const platform::TouchEvent& event) {
    // The design space is scaled by the vertical factor onto the screen.
    return event.rootPoint.y * util::ApplicationConst::GameScaleX;
}

}  // namespace zado::ui::shell
