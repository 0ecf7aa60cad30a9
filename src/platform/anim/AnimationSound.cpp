/*
 * Plays a file's sound and remembers where it plays as a pair, player_ and channel_. Both are used
 * through playing(), which first checks that the remembered layer is still the current one.
 */
#include "platform/anim/AnimationSound.h"

#include <utility>

namespace platform::anim {

AnimationSound::AnimationSound(Players players, std::shared_ptr<const AnimationFile> file,
                               std::string label)
    : players_(std::move(players)), file_(std::move(file)), label_(std::move(label)) {}

// The source's player and channel are cleared, so its destructor does not stop the sound that now
// belongs here.
AnimationSound::AnimationSound(AnimationSound&& other) noexcept
    : players_(std::move(other.players_)),
      player_(std::exchange(other.player_, nullptr)),
      file_(std::move(other.file_)),
      label_(std::move(other.label_)),
      channel_(std::exchange(other.channel_, {})) {}

AnimationSound& AnimationSound::operator=(AnimationSound&& other) noexcept {
    if (this != &other) {
        // Has to run before the members are replaced, as stopping needs the old provider, player
        // and channel together.
        stop();
        players_ = std::move(other.players_);
        player_ = std::exchange(other.player_, nullptr);
        file_ = std::move(other.file_);
        label_ = std::move(other.label_);
        channel_ = std::exchange(other.channel_, {});
    }
    return *this;
}

SoundPlayer* AnimationSound::playing() const {
    // The remembered pointer is just compared, not followed, until it proves to be the layer in
    // use. The test of players_ avoids calling an empty function, which would throw.
    return player_ != nullptr && channel_ && players_ && players_() == player_ ? player_ : nullptr;
}

void AnimationSound::play() {
    stop();
    player_ = players_ ? players_() : nullptr;
    if (player_ != nullptr && file_ && file_->sound) {
        channel_ = player_->playEncoded(name(), file_->sound->bytes);
    }
}

void AnimationSound::stop() {
    if (SoundPlayer* player = playing()) {
        player->stop(channel_);
    }
    // Forgotten even when the layer is gone, so a later call cannot reach it.
    player_ = nullptr;
    channel_ = {};
}

bool AnimationSound::isPlaying() const {
    const SoundPlayer* player = playing();
    return player != nullptr && player->isPlaying(channel_);
}

std::string AnimationSound::name() const {
    return file_ && file_->sound ? label_ + "/" + file_->sound->entry : "";
}

}  // namespace platform::anim
