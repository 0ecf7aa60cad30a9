#pragma once

#include <cstdint>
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
    // Stops that instance; a channel that has ended (or never played) is ignored.
    virtual void stop(SoundChannel channel) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(SoundChannel channel) const = 0;
};

}  // namespace platform
