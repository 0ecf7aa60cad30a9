/*
 * Works out the path of the data directory from a setting or the environment, without creating it.
 */
#include "platform/files/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

std::filesystem::path homeDirectory() {
    // An empty HOME counts as unset. The user database comes next, and the temporary directory is
    // the last resort.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return entry->pw_dir;
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path DataDirectory::resolve(const std::string& applicationFolder,
                                             const std::filesystem::path& explicitDirectory) {
    // An explicit directory is used as it stands; the application folder is not appended.
    if (!explicitDirectory.empty()) {
        return explicitDirectory;
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        // The folder must be a relative name, since joining an absolute path would replace the
        // part before it.
        return std::filesystem::path(xdg) / applicationFolder;
    }
    return homeDirectory() / ".local" / "share" / applicationFolder;
}

}  // namespace platform
