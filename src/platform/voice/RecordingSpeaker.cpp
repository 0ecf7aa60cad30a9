#include "platform/voice/RecordingSpeaker.h"

#include <algorithm>

#include "platform/voice/ActivityLevel.h"

namespace platform {

void RecordingSpeaker::play(std::span<const int16_t> samples) {
    const int loudest = ActivityLevel::peakOf(samples);
    std::lock_guard lock(mutex_);
    sampleCount_ += static_cast<int64_t>(samples.size());
    peak_ = std::max(peak_, loudest);
}

int64_t RecordingSpeaker::sampleCount() const {
    std::lock_guard lock(mutex_);
    return sampleCount_;
}

int RecordingSpeaker::peak() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

}  // namespace platform
