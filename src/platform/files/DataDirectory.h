#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the application keeps its data: $XDG_DATA_HOME/<folder>, else
// ~/.local/share/<folder>. An explicit directory (a setting) overrides both.
class DataDirectory {
public:
    static std::filesystem::path resolve(const std::string& applicationFolder,
                                         const std::filesystem::path& explicitDirectory = {});
};

}  // namespace platform
