#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// Finds the assets folder, the one holding the symbol manifest, wherever the client was built
// or installed: $ZADO_ASSETS_DIR when set, else the assets installed under the prefix the
// executable runs from (<prefix>/bin/zado finds <prefix>/share/zado/assets), else the source
// tree's assets fixed when the build was configured.
class AssetsLocator {
public:
    static constexpr const char* kManifestFile = "symbols.tsv";

    struct Places {
        // When given, the only folder tried: a folder asked for is never silently replaced.
        std::optional<std::filesystem::path> configured;
        std::filesystem::path executable;
        std::filesystem::path builtIn;
    };

    static Places ofThisProcess();
    // The folders tried, in order.
    static std::vector<std::filesystem::path> candidates(const Places& places);
    // The first candidate that holds a manifest; nullopt when none does.
    static std::optional<std::filesystem::path> find(const Places& places);
};

}  // namespace platform
