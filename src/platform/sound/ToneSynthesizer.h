#pragma once

#include <string>

#include "platform/bytes/Bytes.h"

namespace platform {

// Makes a short tone to stand in for a sound the art library does not have: a WAV file
// (16-bit mono PCM) whose pitch follows from the name, so different cues stay tellable apart
// and the same cue always sounds the same.
class ToneSynthesizer {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kDurationMs = 300;
    static constexpr double kLowestHz = 330.0;
    static constexpr double kHighestHz = 880.0;

    static double frequencyFor(const std::string& name);
    static Bytes waveFor(const std::string& name);
};

}  // namespace platform
