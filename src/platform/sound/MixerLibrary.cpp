/*
 * Binds the mixer's functions at run time on the first call to get(), then answers every later
 * call from that one stored result, whether it succeeded or failed.
 */
#include "platform/sound/MixerLibrary.h"

#include <optional>

#include "platform/lib/SharedLibrary.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

std::optional<MixerLibrary> load() {
    // Static because the function pointers bound from it are used long after load() returns.
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerLibrary mixer;
    // The chain stops at the first name that does not bind, and a partly filled table is never
    // handed out.
    const bool complete = library.bind(mixer.openAudio, "Mix_OpenAudio") &&
                          library.bind(mixer.closeAudio, "Mix_CloseAudio") &&
                          library.bind(mixer.allocateChannels, "Mix_AllocateChannels") &&
                          library.bind(mixer.loadWav, "Mix_LoadWAV_RW") &&
                          library.bind(mixer.freeChunk, "Mix_FreeChunk") &&
                          library.bind(mixer.playChannel, "Mix_PlayChannel") &&
                          library.bind(mixer.haltChannel, "Mix_HaltChannel") &&
                          library.bind(mixer.playing, "Mix_Playing");
    if (!complete) {
        ZADO_LOG(Warning, "audio: cannot load the mixer: " << library.error());
        return std::nullopt;
    }
    return mixer;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    // A failed load is stored as nullopt and not tried again, so the warning is not repeated.
    static const std::optional<MixerLibrary> mixer = load();
    return mixer ? &*mixer : nullptr;
}

}  // namespace platform
