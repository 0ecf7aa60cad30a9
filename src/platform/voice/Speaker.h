#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Where decoded voice goes: 16 kHz mono samples, already at the play volume.
class Speaker {
public:
    static constexpr int kSampleRate = 16000;

    virtual ~Speaker() = default;
    // Called from the voice worker.
    virtual void play(std::span<const int16_t> samples) = 0;
};

}  // namespace platform
