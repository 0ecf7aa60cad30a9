#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/voice/Microphone.h"

namespace platform {

// The microphone of a headless run: a steady tone, produced as fast as a real device would
// capture it, so that what another client plays is known and audible.
class ToneMicrophone : public Microphone {
public:
    static constexpr double kFrequencyHz = 440.0;
    static constexpr double kAmplitude = 0.5;

    ToneMicrophone();
    void read(std::vector<int16_t>& samples) override;
    int activityLevel() const override { return level_; }

private:
    using SteadyClock = std::chrono::steady_clock;

    std::mutex mutex_;
    SteadyClock::time_point start_;
    int64_t produced_ = 0;
    std::atomic<int> level_{0};
};

}  // namespace platform
