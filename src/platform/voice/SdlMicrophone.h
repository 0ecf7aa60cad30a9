#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/voice/Microphone.h"
#include "platform/voice/SdlAudioDevice.h"

namespace platform {

// The system's default capture device. Throws when there is none.
class SdlMicrophone : public Microphone {
public:
    SdlMicrophone();
    ~SdlMicrophone() override;
    void read(std::vector<int16_t>& samples) override;
    int activityLevel() const override { return level_; }

private:
    void captured(std::span<const int16_t> samples);

    std::mutex mutex_;
    std::vector<int16_t> pending_;
    std::atomic<int> level_{0};
    // Last, so the device stops calling back before the buffer goes.
    std::optional<SdlAudioDevice> device_;
};

}  // namespace platform
