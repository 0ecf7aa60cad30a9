#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Finds a data folder of the client wherever it was built or installed: the art (the folder
// holding the symbol manifest) or the sounds the build made (the folder holding their index).
// Tried in order: the folder named in the environment when set, else the one installed under
// the prefix the executable runs from (<prefix>/bin/zado finds <prefix>/share/zado/assets),
// else the one fixed when the build was configured.
class AssetsLocator {
public:
    static constexpr const char* kManifestFile = "symbols.tsv";
    static constexpr const char* kSoundIndexFile = "sounds.tsv";

    struct Places {
        // When given, the only folder tried: a folder asked for is never silently replaced.
        std::optional<std::filesystem::path> configured;
        std::filesystem::path executable;
        std::filesystem::path builtIn;
        // The installed folder, relative to the executable's folder.
        std::filesystem::path installedFromBin;
        // The file whose presence marks the folder.
        std::string marker = kManifestFile;
    };

    // The art: $ZADO_ASSETS_DIR, the installed assets, the source tree's.
    static Places ofThisProcess();
    // The sounds: $ZADO_SOUNDS_DIR, the installed sounds, the build tree's.
    static Places soundsOfThisProcess();
    // The folders tried, in order.
    static std::vector<std::filesystem::path> candidates(const Places& places);
    // The first candidate that holds the marker; nullopt when none does.
    static std::optional<std::filesystem::path> find(const Places& places);
};

}  // namespace platform
