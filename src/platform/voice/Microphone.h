#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A capture device of 16 kHz mono samples, the rate the voice codec takes.
class Microphone {
public:
    static constexpr int kSampleRate = 16000;

    virtual ~Microphone() = default;
    // Any thread: appends the samples captured since the last read.
    virtual void read(std::vector<int16_t>& samples) = 0;
    // Any thread: how loud the latest samples were, 0 to 100.
    virtual int activityLevel() const = 0;
};

}  // namespace platform
