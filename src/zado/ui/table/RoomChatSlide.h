#pragma once

#include <functional>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"
#include "zado/ui/tablechat/RoomChatUI.h"

namespace zado::ui::table {

// The room-chat panel's slide in from the right edge and back out: 240 px a step every 40 ms
// on the loop's clock, one timer built at the first request and reused. A request while a
// slide runs changes nothing.
class RoomChatSlide {
public:
    static constexpr int64_t kStepMs = 40;
    static constexpr double kMoveX = 240;
    static constexpr double kDesignWidth = 720;

    // What the screen does around a slide: as an opening starts, as it ends, as a closing ends.
    struct Hooks {
        std::function<void()> openingStarts;
        std::function<void()> opened;
        std::function<void()> closed;
    };

    RoomChatSlide(tablechat::RoomChatUI& panel, Hooks hooks, platform::EventLoop& loop);

    // Opens a closed panel, closes an open one.
    void request();
    bool isMove() const { return isMove_; }

private:
    void openStep();
    void closeStep();
    void finish();

    tablechat::RoomChatUI& panel_;
    platform::EventLoop& loop_;
    Hooks hooks_;
    bool isMove_ = false;
    std::unique_ptr<platform::Timer> moveTimer_;
    platform::Subscription step_;
};

}  // namespace zado::ui::table
