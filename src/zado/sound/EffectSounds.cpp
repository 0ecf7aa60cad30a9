/*
 * Passes the effect's name as a new string to the player NwSoundHelper holds at that moment.
 */
#include "zado/sound/EffectSounds.h"

#include <string>

#include "zado/sound/NwSoundHelper.h"

namespace zado::sound {

void EffectSounds::play(std::string_view effect) {
    if (platform::SoundPlayer* player = NwSoundHelper::soundPlayer()) {
        player->play(std::string(effect));
    }
}

}  // namespace zado::sound
