#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sound/SoundPlayer.h"

namespace platform {

// Remembers what was played and stopped, for unit tests. Sounds play until stopped or until
// the test ends them with finish().
class RecordingSoundPlayer final : public SoundPlayer {
public:
    SoundChannel play(const std::string& name) override;
    // Recorded like a named sound, with the size of the bytes it was handed.
    SoundChannel playEncoded(const std::string& name, std::span<const uint8_t> bytes) override;
    void stop(SoundChannel channel) override { playing_.erase(channel.serial); }
    void stopAll() override {
        playing_.clear();
        ++stopAllCount_;
    }
    bool isPlaying(SoundChannel channel) const override {
        return playing_.contains(channel.serial);
    }

    void finish(SoundChannel channel) { playing_.erase(channel.serial); }
    // Every name played, in order.
    const std::vector<std::string>& played() const { return played_; }
    // The names playing now, in the order they started.
    std::vector<std::string> playingNames() const;
    int stopAllCount() const { return stopAllCount_; }
    // The size of the bytes each encoded sound was handed, by name, the latest play counting.
    const std::map<std::string, std::size_t>& encodedSizes() const { return encodedSizes_; }

private:
    std::vector<std::string> played_;
    std::map<uint64_t, std::string> playing_;
    std::map<std::string, std::size_t> encodedSizes_;
    uint64_t nextSerial_ = 1;
    int stopAllCount_ = 0;
};

}  // namespace platform
