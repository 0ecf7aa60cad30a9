#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The loudness of a run of samples as a microphone's activity level: its peak, 0 to 100.
class ActivityLevel {
public:
    static int of(std::span<const int16_t> samples);
    // The largest magnitude among the samples.
    static int peakOf(std::span<const int16_t> samples);
};

}  // namespace platform
