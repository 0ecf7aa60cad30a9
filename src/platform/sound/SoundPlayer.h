#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// One playing instance of a sound, for stopping it later. A default one stands for nothing.
struct SoundChannel {
    int slot = -1;
    uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    bool operator==(const SoundChannel&) const = default;
};

// Plays named sounds (announcement cues and background tracks alike), each once from its
// start at full volume. Playback that cannot happen is silent, never an error.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual SoundChannel play(const std::string& name) = 0;
    // Plays a sound that came inside a downloaded file (WAV or OGG bytes) once; the name only
    // tells it apart. Bytes that do not decode play nothing. The bytes may go once this returns.
    virtual SoundChannel playEncoded(const std::string& name, std::span<const uint8_t> bytes) = 0;
    // Stops that instance; a channel that has ended (or never played) is ignored.
    virtual void stop(SoundChannel channel) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(SoundChannel channel) const = 0;
};

}  // namespace platform
