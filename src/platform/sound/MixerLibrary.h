#pragma once

#include <SDL_mixer.h>

namespace platform {

// The SDL2_mixer functions the sound player calls, from the library loaded with the first sound:
// the mixer pulls in a dozen codec and synthesiser libraries that a program that has played
// nothing does not need in memory.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;

    // Loaded once for the whole program; nullptr (after one logged warning) when the library or
    // one of its functions is missing.
    static const MixerLibrary* get();
};

}  // namespace platform
