#pragma once

#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/table/RoomChatSlide.h"

namespace zado::ui::table {

// The horizontal swipe over the table screen that slides the room-chat panel: more than 720 / 7
// screen pixels to the left opens a closed panel, as far to the right closes an open one. The
// distance counts screen pixels, so it does not scale with the device.
class RoomChatSwipe {
public:
    static constexpr double kThreshold = 720.0 / 7;

    // swipedOpen runs after a swipe to the left has asked for an opening.
    RoomChatSwipe(platform::DisplayObject& screen, RoomChatSlide& slide,
                  tablechat::RoomChatUI& panel, std::function<void()> swipedOpen);

private:
    void begin(const platform::TouchEvent& event);
    void move(const platform::TouchEvent& event);
    void end();
    static double screenX(const platform::TouchEvent& event);

    platform::DisplayObject& screen_;
    RoomChatSlide& slide_;
    tablechat::RoomChatUI& panel_;
    std::function<void()> swipedOpen_;
    double moveBeginX_ = 0;
    platform::Subscription begin_;
    platform::Subscription move_;
    platform::Subscription end_;
};

}  // namespace zado::ui::table
