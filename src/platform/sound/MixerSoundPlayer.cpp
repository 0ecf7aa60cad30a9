/*
 * Plays sounds by turning a name or encoded bytes into a decoded chunk and starting it on a free
 * mixer channel, called a slot here. Both play and playEncoded first pass hasAudio, which opens
 * the device on the first call, and then meet in start, which stamps the slot with a fresh serial.
 * The returned handle pairs slot and serial, and isPlaying and stop check both. Chunks made for
 * names stay cached until destruction, while an encoded sound's chunk is owned by its slot.
 * slotSerials_ and slotChunks_ are indexed by slot and must keep the same length.
 */
#include "platform/sound/MixerSoundPlayer.h"

#include <SDL.h>
#include "platform/log/Log.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/ToneSynthesizer.h"

namespace platform {

namespace {

// The format of every sound the client has (spoken cues, music, tones): the mixer converts
// nothing, and a decoded sound costs 44 KB a second of memory.
constexpr int kMixFrequency = 22050;
constexpr int kMixChannels = 1;
// At 22050 frames a second, 1024 frames hold about 46 ms of sound.
constexpr int kMixBufferFrames = 1024;

bool startAudio(const MixerLibrary& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ZADO_LOG(Info, "audio: " << SDL_GetError());
        return false;
    }
    if (mixer.openAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixBufferFrames) != 0) {
        ZADO_LOG(Info, "audio: " << SDL_GetError());
        // Undoes the init above. SDL picks its driver when the subsystem starts, so openAudio's
        // second try needs it down to get the dummy driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

Mix_Chunk* decode(const MixerLibrary& mixer, std::span<const uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL refuses a zero size, so empty bytes end here as a null chunk.
    if (source == nullptr) {
        return nullptr;
    }
    // Closed here rather than by the mixer, which forgets to on some of its failure paths.
    Mix_Chunk* chunk = mixer.loadWav(source, 0);
    SDL_RWclose(source);
    return chunk;
}

}  // namespace

void MixerSoundPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // A chunk exists only once the mixer has loaded.
    MixerLibrary::get()->freeChunk(chunk);
}

MixerSoundPlayer::MixerSoundPlayer(SoundLookup lookup) : lookup_(std::move(lookup)) {}

MixerSoundPlayer::~MixerSoundPlayer() {
    if (!audioOpen_) {
        return;
    }
    // Channel -1 means all of them: no chunk may still be playing when the two containers free
    // theirs. The explicit clears free the chunks while the mixer is open; left to member
    // destruction, that would happen after closeAudio.
    mixer_->haltChannel(-1);
    chunks_.clear();
    slotChunks_.clear();
    mixer_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundPlayer::hasAudio() {
    if (!audioTried_) {
        // Set before the attempt, so a failure is remembered too and later sounds do not probe the
        // device again.
        audioTried_ = true;
        mixer_ = MixerLibrary::get();
        audioOpen_ = mixer_ != nullptr && openAudio();
        if (audioOpen_) {
            // Sized by the count the mixer reports, not the one asked for. Serial 0 marks a slot
            // that has played nothing, and no valid handle carries it.
            slotSerials_.assign(
                static_cast<std::size_t>(mixer_->allocateChannels(kInitialChannels)), 0);
            slotChunks_.resize(slotSerials_.size());
        }
    }
    return audioOpen_;
}

bool MixerSoundPlayer::openAudio() {
    if (startAudio(*mixer_)) {
        return true;
    }
    // No usable device: the dummy driver keeps timing and channels working, silently.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (startAudio(*mixer_)) {
        ZADO_LOG(Warning, "audio: no sound device, playing silently");
        return true;
    }
    ZADO_LOG(Warning, "audio: unavailable, sounds are skipped");
    return false;
}

// Tries the cache, then the lookup, then a generated tone. The tone is cached like a decoded file,
// so a name the lookup lacks is looked up once; only a name with no chunk at all is tried again.
// The cache keeps ownership and evicts nothing, so the returned pointer stays good until the
// destructor.
Mix_Chunk* MixerSoundPlayer::chunkFor(const std::string& name) {
    if (auto cached = chunks_.find(name); cached != chunks_.end()) {
        return cached->second.get();
    }
    Mix_Chunk* chunk = nullptr;
    if (lookup_) {
        if (auto bytes = lookup_(name)) {
            chunk = decode(*mixer_, *bytes);
            if (chunk != nullptr) {
                ZADO_LOG(Info, "audio: " << name << " from its sound file");
            } else {
                ZADO_LOG(Warning,
                         "audio: cannot decode the sound " << name << ": " << SDL_GetError());
            }
        }
    }
    if (chunk == nullptr) {
        chunk = decode(*mixer_, ToneSynthesizer::waveFor(name));
    }
    if (chunk == nullptr) {
        ZADO_LOG(Warning, "audio: cannot make a tone for " << name << ": " << SDL_GetError());
        return nullptr;
    }
    return chunks_.emplace(name, Chunk(chunk)).first->second.get();
}

int MixerSoundPlayer::startOnFreeSlot(Mix_Chunk* chunk) {
    // Channel -1 asks for the first free one, and 0 loops plays the chunk once.
    int slot = mixer_->playChannel(-1, chunk, 0);
    if (slot < 0) {
        // Every slot busy: make room rather than drop the sound.
        const int grown = mixer_->allocateChannels(static_cast<int>(slotSerials_.size()) * 2);
        // With 16 slots all busy, the mixer is asked for 32 and the next sound can take slot 16.
        // Existing serials keep their places, so handles to sounds still playing stay valid.
        slotSerials_.resize(static_cast<std::size_t>(grown), 0);
        slotChunks_.resize(slotSerials_.size());
        slot = mixer_->playChannel(-1, chunk, 0);
    }
    return slot;
}

SoundChannel MixerSoundPlayer::play(const std::string& name) {
    if (!hasAudio()) {
        return {};
    }
    return start(name, chunkFor(name));
}

SoundChannel MixerSoundPlayer::playEncoded(const std::string& name,
                                           std::span<const uint8_t> bytes) {
    if (!hasAudio()) {
        return {};
    }
    Chunk chunk(decode(*mixer_, bytes));
    if (!chunk) {
        ZADO_LOG(Warning, "audio: cannot decode the sound " << name << ": " << SDL_GetError());
        return {};
    }
    // The local chunk keeps the samples alive until the slot takes them over. The hand-over must
    // follow start, which resets the slot's old chunk and would otherwise free this one as it
    // begins to play. If start fails, the chunk is freed on return.
    const SoundChannel channel = start(name, chunk.get());
    if (channel) {
        slotChunks_[static_cast<std::size_t>(channel.slot)] = std::move(chunk);
    }
    return channel;
}

SoundChannel MixerSoundPlayer::start(const std::string& name, Mix_Chunk* chunk) {
    // A null chunk takes the same path as a failed start, so callers can pass chunkFor's result
    // unchecked.
    const int slot = chunk == nullptr ? -1 : startOnFreeSlot(chunk);
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotSerials_.size()) {
        ZADO_LOG(Debug, "audio: cannot play " << name << ": " << SDL_GetError());
        return {};
    }
    const uint64_t serial = nextSerial_++;
    slotSerials_[static_cast<std::size_t>(slot)] = serial;
    // The slot was free, so the encoded sound it played before has ended.
    slotChunks_[static_cast<std::size_t>(slot)].reset();
    return SoundChannel{slot, serial};
}

bool MixerSoundPlayer::isPlaying(SoundChannel channel) const {
    // A slot reused by a later sound carries that sound's serial, so an old handle is inert.
    return audioOpen_ && channel && channel.slot >= 0 &&
           static_cast<std::size_t>(channel.slot) < slotSerials_.size() &&
           slotSerials_[static_cast<std::size_t>(channel.slot)] == channel.serial &&
           mixer_->playing(channel.slot) != 0;
}

void MixerSoundPlayer::stop(SoundChannel channel) {
    // Going through isPlaying keeps an old handle from cutting off a later sound on the same slot.
    if (isPlaying(channel)) {
        mixer_->haltChannel(channel.slot);
    }
}

void MixerSoundPlayer::stopAll() {
    if (audioOpen_) {
        // Serials and slot chunks stay as they are: isPlaying turns false because the mixer
        // reports the channels idle, and each chunk goes at its slot's next start.
        mixer_->haltChannel(-1);
    }
}

}  // namespace platform
