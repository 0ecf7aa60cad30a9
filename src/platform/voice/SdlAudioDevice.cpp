/*
 * Opens one SDL audio device and moves sound through it in one of two ways: for playback no
 * callback is set and queue() pushes samples, while for capture SDL calls captured(), which hands
 * each buffer to capture_. Both constructors go through open(), and the destructor undoes its
 * steps in reverse.
 */
#include "platform/voice/SdlAudioDevice.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {
constexpr int kSampleRate = 16000;
// 320 samples at 16000 Hz make buffers of 20 ms.
constexpr Uint16 kBufferSamples = 320;
constexpr Uint32 kLongestBacklogBytes = kSampleRate * sizeof(int16_t);
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    open(false);
}

SdlAudioDevice::SdlAudioDevice(Capture capture) : capture_(std::move(capture)) {
    open(true);
}

void SdlAudioDevice::open(bool capture) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("audio: ") + SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    if (capture) {
        wanted.callback = &SdlAudioDevice::captured;
        wanted.userdata = this;
    }
    // With no obtained spec and no allowed changes, SDL converts to the wanted format itself.
    device_ = SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // Copied before the subsystem is released, which may change SDL's error text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("audio device: " + why);
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::queue(std::span<const int16_t> samples) {
    // The whole backlog goes, and the new samples start the queue afresh.
    if (SDL_GetQueuedAudioSize(device_) > kLongestBacklogBytes) {
        SDL_ClearQueuedAudio(device_);
    }
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

void SdlAudioDevice::captured(void* self, Uint8* bytes, int length) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    device.capture_(std::span(reinterpret_cast<const int16_t*>(bytes),
                              static_cast<std::size_t>(length) / sizeof(int16_t)));
}

}  // namespace platform
