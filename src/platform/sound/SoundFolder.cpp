/*
 * Turns a folder into a lookup from sound name to file bytes. ofThisProcess finds the folder once
 * and passes it to lookupIn, whose returned function owns the path and reads the file anew on each
 * call.
 */
#include "platform/sound/SoundFolder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/art/AssetsLocator.h"
#include "platform/files/PosixFile.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
bool isPlainName(const std::string& name) {
    // Taking the character as unsigned keeps isalnum's argument in its valid range, and the 0x80
    // limit refuses letters that only a locale would accept.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) != 0 && c < 0x80;
    });
}
}  // namespace

SoundLookup SoundFolder::lookupIn(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::optional<Bytes> {
        if (!isPlainName(name)) {
            return std::nullopt;
        }
        return PosixFile::readWhole(folder / (name + kExtension));
    };
}

SoundLookup SoundFolder::ofThisProcess() {
    const auto places = AssetsLocator::soundsOfThisProcess();
    const auto folder = AssetsLocator::find(places);
    if (!folder) {
        ZADO_LOG(Info, "audio: no sound folder found (set ZADO_SOUNDS_DIR), cues play as tones");
        return {};
    }
    ZADO_LOG(Info, "audio: sounds from " << folder->string());
    return lookupIn(*folder);
}

}  // namespace platform
