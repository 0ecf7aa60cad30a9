#pragma once

#include <filesystem>
#include <optional>

#include "platform/bytes/Bytes.h"

namespace platform {

// Plain POSIX file operations that keep retrying on interruption and report by value.
class PosixFile {
public:
    // Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs
    // the directory: afterwards path holds the old bytes or the new ones, never a mix.
    static bool writeAtomically(const std::filesystem::path& path, const Bytes& bytes);
    static std::optional<Bytes> readWhole(const std::filesystem::path& path);
    // Makes the directory and its parents, readable by the owner only when new.
    static bool makePrivateDirectory(const std::filesystem::path& directory);
};

}  // namespace platform
