#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes/Bytes.h"
#include "platform/sound/SoundPlayer.h"

struct Mix_Chunk;

namespace platform {

struct MixerLibrary;

// The encoded bytes (WAV, OGG, MP3) of a named sound of the art library, or nothing.
using SoundLookup = std::function<std::optional<Bytes>(const std::string& name)>;

// Sounds through SDL2_mixer. A sound the lookup lacks, or whose bytes do not decode, plays as
// a generated tone. Where no audio device exists the mixer runs on SDL's dummy driver, and
// where even that fails every play is silent: missing audio never stops the program. The device
// and the mixer library are loaded by the first sound, so a program that has played nothing
// carries neither the mixer with its codecs nor an audio thread.
class MixerSoundPlayer final : public SoundPlayer {
public:
    static constexpr int kInitialChannels = 16;

    explicit MixerSoundPlayer(SoundLookup lookup = {});
    ~MixerSoundPlayer() override;
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

    SoundChannel play(const std::string& name) override;
    SoundChannel playEncoded(const std::string& name, std::span<const uint8_t> bytes) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;
    bool isPlaying(SoundChannel channel) const override;

    // Opens the device if no sound has yet; false when even the silent driver failed.
    bool hasAudio();

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    bool openAudio();
    Mix_Chunk* chunkFor(const std::string& name);
    int startOnFreeSlot(Mix_Chunk* chunk);
    SoundChannel start(const std::string& name, Mix_Chunk* chunk);

    SoundLookup lookup_;
    const MixerLibrary* mixer_ = nullptr;
    bool audioTried_ = false;
    bool audioOpen_ = false;
    std::map<std::string, Chunk> chunks_;
    std::vector<uint64_t> slotSerials_;
    // The chunk of an encoded sound belongs to the slot it plays on, and goes when the slot's
    // next sound starts: the mixer never frees a chunk that plays.
    std::vector<Chunk> slotChunks_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
