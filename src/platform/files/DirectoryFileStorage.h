#pragma once

#include <filesystem>

#include "platform/files/FileStorage.h"

namespace platform {

// Files in a directory of the disk. A write goes to a temporary file that is synced and then
// renamed over the old one, so a crash leaves either the old file or the new one, never a
// part of either. The directory is made on the first write.
class DirectoryFileStorage final : public FileStorage {
public:
    explicit DirectoryFileStorage(std::filesystem::path directory);

    bool write(const std::string& name, const Bytes& bytes) override;
    std::optional<Bytes> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool remove(const std::string& name) override;

    const std::filesystem::path& directory() const { return directory_; }

private:
    std::optional<std::filesystem::path> pathOf(const std::string& name) const;

    std::filesystem::path directory_;
};

}  // namespace platform
