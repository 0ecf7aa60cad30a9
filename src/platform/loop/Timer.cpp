/*
 * Builds a repeating timer from one-shot loop calls: each firing books the next one before it
 * emits the tick, and the last emits completion instead of booking.
 */
#include "platform/loop/Timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(int64_t delayMs, int repeatCount, EventLoop& loop)
    : loop_(loop), delayMs_(std::max<int64_t>(0, delayMs)), repeatCount_(repeatCount) {}

Timer::~Timer() = default;

void Timer::start() {
    if (running()) {
        return;
    }
    scheduleAt(loop_.nowMs() + delayMs_);
}

void Timer::stop() {
    scheduled_.reset();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(int64_t delayMs) {
    delayMs_ = std::max<int64_t>(0, delayMs);
    if (running()) {
        stop();
        start();
    }
}

void Timer::scheduleAt(int64_t dueMs) {
    scheduled_ = loop_.callAt(dueMs, [this, dueMs] { fire(dueMs); });
}

void Timer::fire(int64_t dueMs) {
    // The entry that called us is spent; forget its handle before anything can restart us.
    auto spent = std::move(scheduled_);
    ++currentCount_;
    const bool finished = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (!finished) {
        // Counting from the due time keeps lateness from adding up: with a 100 ms delay, a tick
        // due at 1000 but run at 1030 is followed by one due at 1100.
        scheduleAt(dueMs + std::max<int64_t>(1, delayMs_));
    }
    std::weak_ptr<bool> alive = alive_;
    tick_.emit();
    if (finished && !alive.expired()) {
        complete_.emit();
    }
}

}  // namespace platform
