#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

// One opened SDL audio device of 16 kHz mono 16-bit samples, capture or playback, with the
// audio subsystem held while it is open. Throws when the device cannot be opened.
class SdlAudioDevice {
public:
    using Capture = std::function<void(std::span<const int16_t> samples)>;

    // Playback: samples are queued with queue().
    SdlAudioDevice();
    // Capture: captured samples reach the function on SDL's audio thread.
    explicit SdlAudioDevice(Capture capture);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Playback only; anything beyond a second of backlog is dropped, so a stalled device does
    // not collect sound without end.
    void queue(std::span<const int16_t> samples);

private:
    static void captured(void* self, Uint8* bytes, int length);
    void open(bool capture);

    Capture capture_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
