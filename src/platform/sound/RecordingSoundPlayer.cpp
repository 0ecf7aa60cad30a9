/*
 * Records plays instead of making sound: play logs the name and enters it under a fresh serial
 * among the playing sounds, and playEncoded notes the byte count before doing the same.
 */
#include "platform/sound/RecordingSoundPlayer.h"

namespace platform {

SoundChannel RecordingSoundPlayer::play(const std::string& name) {
    played_.push_back(name);
    const uint64_t serial = nextSerial_++;
    playing_.emplace(serial, name);
    // The slot is 0 for each sound; the serial alone tells them apart.
    return SoundChannel{0, serial};
}

SoundChannel RecordingSoundPlayer::playEncoded(const std::string& name,
                                               std::span<const uint8_t> bytes) {
    encodedSizes_[name] = bytes.size();
    return play(name);
}

std::vector<std::string> RecordingSoundPlayer::playingNames() const {
    std::vector<std::string> names;
    for (const auto& [serial, name] : playing_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace platform
