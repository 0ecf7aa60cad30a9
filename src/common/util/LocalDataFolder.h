#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/DataDirectory.h"

namespace common::util {

// The one folder of the local data that the launcher and the game module share: the named
// stores (the launcher's module version beside the remembered account) and the stored module.
class LocalDataFolder {
public:
    static constexpr const char* kApplicationFolder = "zado";
    static constexpr const char* kStoresDatabase = "stores.sqlite";

    // The folder the command line named, else the user's data folder of the application.
    static std::filesystem::path resolve(const std::optional<std::string>& explicitFolder) {
        return platform::DataDirectory::resolve(kApplicationFolder, explicitFolder.value_or(""));
    }
    static std::filesystem::path storesDatabase(const std::filesystem::path& folder) {
        return folder / kStoresDatabase;
    }
};

}  // namespace common::util
