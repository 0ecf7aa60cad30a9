#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

// A repeating timer: ticks every delay milliseconds, repeatCount times (0 = for ever), then
// reports completion. Ticks keep to the schedule of the first start (no drift). Destroying
// the timer, also from inside its own handler, stops it.
class Timer {
public:
    explicit Timer(int64_t delayMs, int repeatCount = 0, EventLoop& loop = EventLoop::current());
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return scheduled_.active(); }
    int currentCount() const { return currentCount_; }
    int64_t delay() const { return delayMs_; }
    void setDelay(int64_t delayMs);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int repeatCount) { repeatCount_ = repeatCount; }

    Subscription onTick(std::function<void()> handler) { return tick_.connect(std::move(handler)); }
    Subscription onComplete(std::function<void()> handler) {
        return complete_.connect(std::move(handler));
    }

private:
    void scheduleAt(int64_t dueMs);
    void fire(int64_t dueMs);

    EventLoop& loop_;
    int64_t delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    Subscription scheduled_;
    Signal<> tick_;
    Signal<> complete_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One-shot delayed call; destroying or resetting the handle cancels it.
inline Subscription setTimeout(std::function<void()> fn, int64_t delayMs) {
    return EventLoop::current().callLater(delayMs, std::move(fn));
}

}  // namespace platform
