/*
 * Produces a sine tone paced by the clock: read() works out how many samples are due since
 * construction and appends those not yet produced.
 */
#include "platform/voice/ToneMicrophone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/voice/ActivityLevel.h"

namespace platform {

namespace {
// A reader that stalls gets at most this much at once, as a device's buffer would hold.
constexpr int64_t kLongestBacklog = Microphone::kSampleRate;
}  // namespace

ToneMicrophone::ToneMicrophone() : start_(SteadyClock::now()) {}

void ToneMicrophone::read(std::vector<int16_t>& samples) {
    std::lock_guard lock(mutex_);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - start_);
    // At a rate of 16000, 20 ms are 20000 * 16000 / 1000000 = 320 samples.
    const int64_t due = elapsed.count() * kSampleRate / 1'000'000;
    // After a stall the older samples are skipped, not delivered late.
    produced_ = std::max(produced_, due - kLongestBacklog);
    const std::size_t first = samples.size();
    for (; produced_ < due; ++produced_) {
        // Taken from the running sample number, so the wave continues without a jump between
        // reads.
        const double phase =
            2.0 * std::numbers::pi * kFrequencyHz * static_cast<double>(produced_) / kSampleRate;
        samples.push_back(
            static_cast<int16_t>(std::lround(kAmplitude * 32767.0 * std::sin(phase))));
    }
    // When nothing was due, the last level stands.
    if (samples.size() > first) {
        level_ = ActivityLevel::of(std::span(samples).subspan(first));
    }
}

}  // namespace platform
