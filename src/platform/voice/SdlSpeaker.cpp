/*
 * Plays samples through an SDL playback device; when none opens, device_ stays empty and play()
 * does nothing.
 */
#include "platform/voice/SdlSpeaker.h"

#include <exception>

#include "platform/log/Log.h"

namespace platform {

SdlSpeaker::SdlSpeaker() {
    try {
        device_.emplace();
    } catch (const std::exception& error) {
        ZADO_LOG(Info, "voice: no speaker: " << error.what());
    }
}

void SdlSpeaker::play(std::span<const int16_t> samples) {
    if (device_) {
        device_->queue(samples);
    }
}

}  // namespace platform
