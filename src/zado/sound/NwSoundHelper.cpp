#include "zado/sound/NwSoundHelper.h"

namespace zado::sound {

void NwSoundHelper::setSoundPlayer(platform::SoundPlayer* player) {
    player_ = player;
    bgMusic_ = {};
}

void NwSoundHelper::playBGMusic(const std::string& name) {
    closePlayBGMusic();
    if (player_ != nullptr) {
        bgMusic_ = player_->play(name);
    }
}

void NwSoundHelper::closePlayBGMusic() {
    if (player_ != nullptr && bgMusic_) {
        player_->stop(bgMusic_);
    }
    bgMusic_ = {};
}

void NwSoundHelper::stopAllSound() {
    if (player_ != nullptr) {
        player_->stopAll();
    }
    bgMusic_ = {};
}

}  // namespace zado::sound
