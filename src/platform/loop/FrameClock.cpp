#include "platform/loop/FrameClock.h"

#include <cmath>

#include "platform/loop/EventLoop.h"

namespace platform {

namespace {
// A tick whose time is a whole number of ms off the grid by rounding is still reached then.
constexpr double kRounding = 1e-9;

double ticksAt(int64_t ms) {
    return static_cast<double>(ms) * FrameClock::kFramesPerSecond / 1000.0;
}
}  // namespace

FrameClock::FrameClock(EventLoop& loop) : loop_(loop) {}

int64_t FrameClock::tickNow() const {
    return static_cast<int64_t>(std::floor(ticksAt(loop_.nowMs()) + kRounding));
}

int64_t FrameClock::nearestTick() const {
    return static_cast<int64_t>(std::llround(ticksAt(loop_.nowMs())));
}

Subscription FrameClock::onTick(std::function<void(int64_t)> fn) {
    if (tick_.empty()) {
        toldTick_ = tickNow();
    }
    auto subscription = tick_.connect(std::move(fn));
    if (!frames_.active()) {
        frames_ = loop_.onFrame([this] { onFrame(); });
    }
    return subscription;
}

void FrameClock::onFrame() {
    if (tick_.empty()) {
        frames_.reset();
        return;
    }
    const int64_t now = tickNow();
    if (now == toldTick_) {
        return;
    }
    toldTick_ = now;
    tick_.emit(now);
}

}  // namespace platform
