#pragma once

#include <cstdint>
#include <functional>

#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

class EventLoop;

// The movie's frames, one clock for everything shown: ticks fall kFramesPerSecond times a
// second on one grid of the loop's time (tick n at n * 1000 / kFramesPerSecond ms) and are told
// on the first display frame that reaches them. Clips that play at once thus change on the same
// display frame, so a table of clips that started apart is drawn once a tick rather than on
// nearly every display frame.
class FrameClock {
public:
    static constexpr double kFramesPerSecond = 24;

    explicit FrameClock(EventLoop& loop);
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // The last tick the loop's time has reached.
    int64_t tickNow() const;
    // The tick nearest to now: what something starting now counts its frames from, so that it
    // is off its own start by at most half a tick.
    int64_t nearestTick() const;

    // Called with the tick's number on each display frame that reaches a new tick (when display
    // frames were missed, only the latest), only while someone listens.
    Subscription onTick(std::function<void(int64_t tick)> fn);

private:
    void onFrame();

    EventLoop& loop_;
    Signal<int64_t> tick_;
    Subscription frames_;
    int64_t toldTick_ = 0;
};

}  // namespace platform
