#pragma once

#include <string_view>

#include "platform/sound/SoundPlayer.h"

namespace zado::sound {

// The process's announcement cues and their background tracks, played by name through the
// player that the start-up hands in. Without a player nothing sounds and nothing fails. The
// remembered track outlives the engine that played its cue.
class NwSoundHelper {
public:
    // A new player starts from silence: the track and its channel belonged to the old one.
    static void setSoundPlayer(platform::SoundPlayer* player);
    // The player handed in, for the sounds that downloaded animations carry; nullptr without one.
    static platform::SoundPlayer* soundPlayer() { return player_; }

    // Plays a cue once, now. Whatever the name, the running track ends and the remembered one
    // is forgotten; a cue with a track remembers it and, with the music on, starts it too.
    // A name that is no cue plays nothing.
    static void playSound(std::string_view soundName, bool bgPlayFlg);
    // Plays the remembered track once from its start, if there is one.
    static void startPlayBGMusic();
    // Stops the track this class started, if any.
    static void closePlayBGMusic();
    // Stops every cue and track that is playing.
    static void stopAllSound();

private:
    static inline platform::SoundPlayer* player_ = nullptr;
    static inline std::string_view rememberedTrack_;
    static inline platform::SoundChannel trackChannel_;
};

}  // namespace zado::sound
