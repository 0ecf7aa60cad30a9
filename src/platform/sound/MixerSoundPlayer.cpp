#include "platform/sound/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log/Log.h"
#include "platform/sound/ToneSynthesizer.h"

namespace platform {

namespace {

constexpr int kMixFrequency = 44100;
constexpr int kMixChannels = 2;
constexpr int kMixBufferFrames = 1024;

bool startAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ZADO_LOG(Info, "audio: " << SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixBufferFrames) != 0) {
        ZADO_LOG(Info, "audio: " << Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

Mix_Chunk* decode(const Bytes& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    // Closed here rather than by the mixer, which forgets to on some of its failure paths.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}

}  // namespace

void MixerSoundPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

MixerSoundPlayer::MixerSoundPlayer(SoundLookup lookup) : lookup_(std::move(lookup)) {}

MixerSoundPlayer::~MixerSoundPlayer() {
    if (!audioOpen_) {
        return;
    }
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundPlayer::hasAudio() {
    if (!audioTried_) {
        audioTried_ = true;
        audioOpen_ = openAudio();
        if (audioOpen_) {
            slotSerials_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)),
                                0);
        }
    }
    return audioOpen_;
}

bool MixerSoundPlayer::openAudio() {
    if (startAudio()) {
        return true;
    }
    // No usable device: the dummy driver keeps timing and channels working, silently.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (startAudio()) {
        ZADO_LOG(Warning, "audio: no sound device, playing silently");
        return true;
    }
    ZADO_LOG(Warning, "audio: unavailable, sounds are skipped");
    return false;
}

Mix_Chunk* MixerSoundPlayer::chunkFor(const std::string& name) {
    if (auto cached = chunks_.find(name); cached != chunks_.end()) {
        return cached->second.get();
    }
    Mix_Chunk* chunk = nullptr;
    if (lookup_) {
        if (auto bytes = lookup_(name)) {
            chunk = decode(*bytes);
            if (chunk == nullptr) {
                ZADO_LOG(Warning,
                         "audio: cannot decode the sound " << name << ": " << Mix_GetError());
            }
        }
    }
    if (chunk == nullptr) {
        chunk = decode(ToneSynthesizer::waveFor(name));
    }
    if (chunk == nullptr) {
        ZADO_LOG(Warning, "audio: cannot make a tone for " << name << ": " << Mix_GetError());
        return nullptr;
    }
    return chunks_.emplace(name, Chunk(chunk)).first->second.get();
}

int MixerSoundPlayer::startOnFreeSlot(Mix_Chunk* chunk) {
    int slot = Mix_PlayChannel(-1, chunk, 0);
    if (slot < 0) {
        // Every slot busy: make room rather than drop the sound.
        const int grown = Mix_AllocateChannels(static_cast<int>(slotSerials_.size()) * 2);
        slotSerials_.resize(static_cast<std::size_t>(grown), 0);
        slot = Mix_PlayChannel(-1, chunk, 0);
    }
    return slot;
}

SoundChannel MixerSoundPlayer::play(const std::string& name) {
    if (!hasAudio()) {
        return {};
    }
    Mix_Chunk* chunk = chunkFor(name);
    const int slot = chunk == nullptr ? -1 : startOnFreeSlot(chunk);
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotSerials_.size()) {
        ZADO_LOG(Debug, "audio: cannot play " << name << ": " << Mix_GetError());
        return {};
    }
    const uint64_t serial = nextSerial_++;
    slotSerials_[static_cast<std::size_t>(slot)] = serial;
    return SoundChannel{slot, serial};
}

bool MixerSoundPlayer::isPlaying(SoundChannel channel) const {
    // A slot reused by a later sound carries that sound's serial, so an old handle is inert.
    return audioOpen_ && channel && channel.slot >= 0 &&
           static_cast<std::size_t>(channel.slot) < slotSerials_.size() &&
           slotSerials_[static_cast<std::size_t>(channel.slot)] == channel.serial &&
           Mix_Playing(channel.slot) != 0;
}

void MixerSoundPlayer::stop(SoundChannel channel) {
    if (isPlaying(channel)) {
        Mix_HaltChannel(channel.slot);
    }
}

void MixerSoundPlayer::stopAll() {
    if (audioOpen_) {
        Mix_HaltChannel(-1);
    }
}

}  // namespace platform
