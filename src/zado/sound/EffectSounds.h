#pragma once

#include <string_view>

namespace zado::sound {

// The short effects of the player's own actions: a button tapped, a prompt shown, a gift sent.
// Each plays once on a channel of its own through the player the start-up handed to
// NwSoundHelper, over whatever cue or music is playing, which it never stops. Without a
// player nothing sounds.
class EffectSounds {
public:
    static constexpr std::string_view kTap = "EffectTap";
    static constexpr std::string_view kPrompt = "EffectPrompt";
    static constexpr std::string_view kGift = "EffectGift";

    static void playTap() { play(kTap); }
    static void playPrompt() { play(kPrompt); }
    static void playGift() { play(kGift); }

private:
    static void play(std::string_view effect);
};

}  // namespace zado::sound
