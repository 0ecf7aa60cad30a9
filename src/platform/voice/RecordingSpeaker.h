#pragma once

#include <cstdint>
#include <mutex>
#include <span>

#include "platform/voice/Speaker.h"

namespace platform {

// The speaker of a headless run and of tests: it keeps how much it was given and how loud.
class RecordingSpeaker : public Speaker {
public:
    void play(std::span<const int16_t> samples) override;

    int64_t sampleCount() const;
    // The loudest sample so far, 0 for silence.
    int peak() const;

private:
    mutable std::mutex mutex_;
    int64_t sampleCount_ = 0;
    int peak_ = 0;
};

}  // namespace platform
