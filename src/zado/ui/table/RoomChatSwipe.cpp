/*
 * Turns horizontal drags into slide requests. A touch that begins on the screen stores its start
 * and adds the move and end listeners, which live until the touch ends. The panel's shown flag and
 * the slide's running state decide whether a move counts.
 */
#include "zado/ui/table/RoomChatSwipe.h"

#include <utility>

#include "platform/display/DisplayRoot.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::table {

RoomChatSwipe::RoomChatSwipe(platform::DisplayObject& screen, RoomChatSlide& slide,
                             tablechat::RoomChatUI& panel, std::function<void()> swipedOpen)
    : screen_(screen), slide_(slide), panel_(panel), swipedOpen_(std::move(swipedOpen)) {
    begin_ = screen_.addTouchListener(platform::TouchType::Begin,
                                      [this](platform::TouchEvent& event) { begin(event); });
}

void RoomChatSwipe::begin(const platform::TouchEvent& event) {
    platform::DisplayRoot* root = screen_.displayRoot();
    // Without a display root there is nowhere to listen for the end, so no swipe starts.
    if (root == nullptr) {
        return;
    }
    moveBeginX_ = screenX(event);
    move_ = screen_.addTouchListener(platform::TouchType::Move,
                                     [this](platform::TouchEvent& moved) { move(moved); });
    // Listening on the root also catches a finger lifted outside the screen object.
    end_ =
        root->addTouchListener(platform::TouchType::End, [this](platform::TouchEvent&) { end(); });
}

// The threshold is about 102.9, so a touch begun at 600 opens the panel once x falls below about
// 497.1. The start point stays fixed for the whole touch.
void RoomChatSwipe::move(const platform::TouchEvent& event) {
    const double x = screenX(event);
    if (moveBeginX_ - x > kThreshold && panel_.getIsShow() == 0 && !slide_.isMove()) {
        slide_.request();
        swipedOpen_();
    } else if (x - moveBeginX_ > kThreshold && panel_.getIsShow() == 1 && !slide_.isMove()) {
        slide_.request();
    }
}

void RoomChatSwipe::end() {
    move_.reset();
    end_.reset();
}

double RoomChatSwipe::screenX(const platform::TouchEvent& event) {
    // GameScaleY holds the horizontal factor.
    return event.rootPoint.x * util::ApplicationConst::GameScaleY;
}

}  // namespace zado::ui::table
