/*
 * Gathers the places where a data folder may lie from the environment, the running executable and
 * build-time constants, then searches them for a marker file. The two factories differ only in the
 * arguments they hand to one shared helper, and the candidate folders are first looked at on disk
 * in find.
 */
#include "platform/art/AssetsLocator.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

AssetsLocator::Places placesOfThisProcess(const char* variable, const char* marker,
                                          const char* installedFromBin, const char* builtIn) {
    AssetsLocator::Places places;
    // A variable set to an empty string counts as unset, so the other folders are still tried.
    if (const char* configured = std::getenv(variable);
        configured != nullptr && *configured != '\0') {
        places.configured = configured;
    }
    std::error_code error;
    // When the link can't be read, the error overload gives an empty path; it has no parent, so
    // candidates skips the installed folder.
    places.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    places.builtIn = builtIn;
    places.installedFromBin = installedFromBin;
    places.marker = marker;
    return places;
}

}  // namespace

AssetsLocator::Places AssetsLocator::ofThisProcess() {
    return placesOfThisProcess("ZADO_ASSETS_DIR", kManifestFile, ZADO_INSTALLED_ASSETS_FROM_BIN,
                               ZADO_BUILT_IN_ASSETS_DIR);
}

AssetsLocator::Places AssetsLocator::soundsOfThisProcess() {
    return placesOfThisProcess("ZADO_SOUNDS_DIR", kSoundIndexFile, ZADO_INSTALLED_SOUNDS_FROM_BIN,
                               ZADO_BUILT_IN_SOUNDS_DIR);
}

std::vector<std::filesystem::path> AssetsLocator::candidates(const Places& places) {
    if (places.configured) {
        return {*places.configured};
    }
    std::vector<std::filesystem::path> folders;
    if (places.executable.has_parent_path() && !places.installedFromBin.empty()) {
        // Dots are folded as text: /opt/bin with ../share/x gives /opt/share/x.
        folders.push_back(
            (places.executable.parent_path() / places.installedFromBin).lexically_normal());
    }
    if (!places.builtIn.empty()) {
        folders.push_back(places.builtIn);
    }
    return folders;
}

std::optional<std::filesystem::path> AssetsLocator::find(const Places& places) {
    for (auto& folder : candidates(places)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / places.marker, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace platform
