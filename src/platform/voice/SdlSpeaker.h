#pragma once

#include <optional>

#include "platform/voice/SdlAudioDevice.h"
#include "platform/voice/Speaker.h"

namespace platform {

// The system's default playback device; without one the voice is dropped.
class SdlSpeaker : public Speaker {
public:
    SdlSpeaker();
    void play(std::span<const int16_t> samples) override;

private:
    std::optional<SdlAudioDevice> device_;
};

}  // namespace platform
