#pragma once

#include <filesystem>

#include "platform/sound/MixerSoundPlayer.h"

namespace platform {

// The sounds the build made (spoken cues, music), found by name in their folder.
class SoundFolder {
public:
    static constexpr const char* kExtension = ".wav";

    // <folder>/<name>.wav; a name of anything but ASCII letters and digits finds nothing, so no
    // name can reach outside the folder.
    static SoundLookup lookupIn(std::filesystem::path folder);
    // The installed or the build tree's sounds; without them no lookup, so every sound plays as
    // its tone. Logged either way.
    static SoundLookup ofThisProcess();
};

}  // namespace platform
