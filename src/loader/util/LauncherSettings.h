#pragma once

#include <cstdint>
#include <string>

#include "loader/module/ModuleVerifier.h"

namespace loader::util {

// The launcher's build settings: where it asks, what it downloads, the file names of the
// packaged and the stored module, and the publisher's public key that every module is checked
// against. No secret is among them.
struct LauncherSettings {
    // The version of the module packaged with the launcher.
    static constexpr const char* kPackagedVersion = "1.28";
    static constexpr const char* kGameType = "Zevedu";
    static constexpr const char* kSdkPlatformType = "quorvpay";

    std::string serveUrl = "http://service.zado.example";
    std::string loadPath = "/web/resources/module/zado-game.zmod";
    std::string packagedModuleName = "zado-game.zmod";
    std::string storedModuleName = "zado-game.zmod";
    module::ModuleVerifier::PublicKey publisherKey{};
    // A module larger than this is refused before it is held in memory whole.
    uint64_t maxModuleBytes = 256ull * 1024 * 1024;
    // A download that brings no byte for this long has stalled.
    int64_t stallTimeoutMs = 20000;
};

}  // namespace loader::util
