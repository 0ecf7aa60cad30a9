/*
 * Scales the largest magnitude in a run of samples to a percentage.
 */
#include "platform/voice/ActivityLevel.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

int ActivityLevel::peakOf(std::span<const int16_t> samples) {
    int peak = 0;
    for (const int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

int ActivityLevel::of(std::span<const int16_t> samples) {
    // A peak of 16384 gives 1638400 / 32767 = 50.
    return std::min(100, peakOf(samples) * 100 / 32767);
}

}  // namespace platform
