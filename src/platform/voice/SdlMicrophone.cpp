/*
 * Holds captured sound between SDL's audio thread, which appends it in captured(), and the reader,
 * which takes all of it in read(). The mutex guards the buffer; the level is atomic and needs no
 * lock.
 */
#include "platform/voice/SdlMicrophone.h"

#include "platform/voice/ActivityLevel.h"

namespace platform {

namespace {
constexpr std::size_t kLongestBacklog = Microphone::kSampleRate;
}  // namespace

SdlMicrophone::SdlMicrophone() {
    device_.emplace([this](std::span<const int16_t> samples) { captured(samples); });
}

SdlMicrophone::~SdlMicrophone() {
    device_.reset();
}

void SdlMicrophone::captured(std::span<const int16_t> samples) {
    level_ = ActivityLevel::of(samples);
    std::lock_guard lock(mutex_);
    // On overflow the older sound is dropped and the newest block kept.
    if (pending_.size() + samples.size() > kLongestBacklog) {
        pending_.clear();
    }
    pending_.insert(pending_.end(), samples.begin(), samples.end());
}

void SdlMicrophone::read(std::vector<int16_t>& samples) {
    std::lock_guard lock(mutex_);
    samples.insert(samples.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace platform
