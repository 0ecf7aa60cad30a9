#include "platform/voice/RecordingSpeaker.h"

#include <algorithm>
#include <optional>

#include "platform/voice/ActivityLevel.h"

namespace platform {

namespace {

// A crossing counts once the sound has gone below minus this share of the stretch's peak: so
// codec noise around zero does not count as periods of its own.
constexpr int kHysteresisShare = 4;
// Quieter stretches than this are silence.
constexpr int kSilence = 64;

// The pitch of samples in order, by the first and last of their rising zero crossings.
double pitchOf(std::span<const int16_t> samples) {
    const int loudest = ActivityLevel::peakOf(samples);
    if (loudest < kSilence) {
        return 0;
    }
    const int threshold = loudest / kHysteresisShare;
    bool below = false;
    std::optional<std::size_t> first;
    std::size_t last = 0;
    int periods = -1;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        below = below || samples[index] < -threshold;
        if (below && samples[index - 1] <= 0 && samples[index] > 0) {
            below = false;
            first = first.value_or(index);
            last = index;
            ++periods;
        }
    }
    if (periods < 2) {
        return 0;
    }
    return periods * static_cast<double>(Speaker::kSampleRate) / static_cast<double>(last - *first);
}

}  // namespace

void RecordingSpeaker::play(std::span<const int16_t> samples) {
    const int loudest = ActivityLevel::peakOf(samples);
    std::lock_guard lock(mutex_);
    sampleCount_ += static_cast<int64_t>(samples.size());
    peak_ = std::max(peak_, loudest);
    for (const int16_t sample : samples.last(std::min(samples.size(), kPitchWindowSamples))) {
        if (latest_.size() < kPitchWindowSamples) {
            latest_.push_back(sample);
        } else {
            latest_[next_] = sample;
            next_ = (next_ + 1) % kPitchWindowSamples;
        }
    }
}

int64_t RecordingSpeaker::sampleCount() const {
    std::lock_guard lock(mutex_);
    return sampleCount_;
}

int RecordingSpeaker::peak() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

double RecordingSpeaker::frequencyHz() const {
    std::vector<int16_t> inOrder;
    {
        std::lock_guard lock(mutex_);
        inOrder.reserve(latest_.size());
        inOrder.insert(inOrder.end(), latest_.begin() + static_cast<std::ptrdiff_t>(next_),
                       latest_.end());
        inOrder.insert(inOrder.end(), latest_.begin(),
                       latest_.begin() + static_cast<std::ptrdiff_t>(next_));
    }
    return pitchOf(inOrder);
}

}  // namespace platform
