#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a monotonic time line. Everything that waits asks a Clock, so tests can
// replace real time with a ManualClock and advance it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
};

class RealClock final : public Clock {
public:
    int64_t nowMs() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0) : now_(startMs) {}
    int64_t nowMs() const override { return now_; }
    void set(int64_t ms) { now_ = ms; }

private:
    int64_t now_;
};

}  // namespace platform
