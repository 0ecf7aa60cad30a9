#include "platform/art/AssetsLocator.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {
bool holdsManifest(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / AssetsLocator::kManifestFile, error);
}
}  // namespace

AssetsLocator::Places AssetsLocator::ofThisProcess() {
    Places places;
    if (const char* configured = std::getenv("ZADO_ASSETS_DIR");
        configured != nullptr && *configured != '\0') {
        places.configured = configured;
    }
    std::error_code error;
    places.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    places.builtIn = ZADO_BUILT_IN_ASSETS_DIR;
    return places;
}

std::vector<std::filesystem::path> AssetsLocator::candidates(const Places& places) {
    if (places.configured) {
        return {*places.configured};
    }
    std::vector<std::filesystem::path> folders;
    if (places.executable.has_parent_path()) {
        folders.push_back(
            (places.executable.parent_path() / ZADO_INSTALLED_ASSETS_FROM_BIN).lexically_normal());
    }
    if (!places.builtIn.empty()) {
        folders.push_back(places.builtIn);
    }
    return folders;
}

std::optional<std::filesystem::path> AssetsLocator::find(const Places& places) {
    for (auto& folder : candidates(places)) {
        if (holdsManifest(folder)) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace platform
