#pragma once

#include <string>

#include "platform/sound/SoundPlayer.h"

namespace zado::sound {

// The process's sound cues and background loop, played through the player that the start-up
// hands in. Without a player nothing sounds and nothing fails.
class NwSoundHelper {
public:
    static void setSoundPlayer(platform::SoundPlayer* player);

    // Starts a background track, replacing the one playing.
    static void playBGMusic(const std::string& name);
    // Stops the background loop that is playing, if any.
    static void closePlayBGMusic();
    // Stops every sound that is playing.
    static void stopAllSound();

private:
    static inline platform::SoundPlayer* player_ = nullptr;
    static inline platform::SoundChannel bgMusic_;
};

}  // namespace zado::sound
