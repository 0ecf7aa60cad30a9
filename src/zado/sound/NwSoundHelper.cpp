#include "zado/sound/NwSoundHelper.h"

#include <string>

#include "platform/log/Log.h"
#include "zado/sound/CueTable.h"
#include "zado/util/StaticReset.h"

namespace zado::sound {

void NwSoundHelper::setSoundPlayer(platform::SoundPlayer* player) {
    player_ = player;
    rememberedTrack_ = {};
    trackChannel_ = {};
}

void NwSoundHelper::playSound(std::string_view soundName, bool bgPlayFlg) {
    rememberedTrack_ = {};
    closePlayBGMusic();
    const CueTable::Cue* cue = CueTable::find(soundName);
    if (cue == nullptr) {
        ZADO_LOG(Debug, "sound: no cue named \"" << soundName << "\", nothing played");
        return;
    }
    if (player_ != nullptr) {
        player_->play(std::string(soundName));
    }
    rememberedTrack_ = cue->track;
    if (bgPlayFlg) {
        startPlayBGMusic();
    }
}

void NwSoundHelper::startPlayBGMusic() {
    // A second start while the track still plays restarts it, rather than leaving a copy that
    // no later stop could reach.
    closePlayBGMusic();
    if (player_ != nullptr && !rememberedTrack_.empty()) {
        trackChannel_ = player_->play(std::string(rememberedTrack_));
    }
}

void NwSoundHelper::closePlayBGMusic() {
    if (player_ != nullptr && trackChannel_) {
        player_->stop(trackChannel_);
    }
    trackChannel_ = {};
}

void NwSoundHelper::stopAllSound() {
    if (player_ != nullptr) {
        player_->stopAll();
    }
    trackChannel_ = {};
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kSoundPlayerReset{
    [] { NwSoundHelper::setSoundPlayer(nullptr); }};

}  // namespace zado::sound
