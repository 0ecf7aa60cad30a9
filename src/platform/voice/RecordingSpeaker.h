#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/voice/Speaker.h"

namespace platform {

// The speaker of a headless run and of tests: it keeps how much it was given, how loud, and
// the latest stretch of it, so that a test can tell which tone it heard.
class RecordingSpeaker : public Speaker {
public:
    // The stretch of latest samples that the pitch is read from: a quarter of a second.
    static constexpr std::size_t kPitchWindowSamples = kSampleRate / 4;

    void play(std::span<const int16_t> samples) override;

    int64_t sampleCount() const;
    // The loudest sample so far, 0 for silence.
    int peak() const;
    // The pitch of the latest kPitchWindowSamples in Hz, from the rising zero crossings of the
    // sound: 0 for silence and for a stretch with fewer than two whole periods.
    double frequencyHz() const;

private:
    mutable std::mutex mutex_;
    int64_t sampleCount_ = 0;
    int peak_ = 0;
    // The latest samples, a ring whose oldest entry sits at next_ once it is full.
    std::vector<int16_t> latest_;
    std::size_t next_ = 0;
};

}  // namespace platform
