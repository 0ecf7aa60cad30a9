/*
 * Maps file names to paths in one directory and leaves the disk work to PosixFile and
 * std::filesystem. Every operation goes through pathOf, so a refused name fails before the disk is
 * touched.
 */
#include "platform/files/DirectoryFileStorage.h"

#include <system_error>

#include "platform/files/PosixFile.h"

namespace platform {

DirectoryFileStorage::DirectoryFileStorage(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

std::optional<std::filesystem::path> DirectoryFileStorage::pathOf(const std::string& name) const {
    if (!isValidName(name)) {
        return std::nullopt;
    }
    return directory_ / name;
}

bool DirectoryFileStorage::write(const std::string& name, const Bytes& bytes) {
    const auto path = pathOf(name);
    // The directory is checked on each write, so one deleted in the meantime is made again.
    return path && PosixFile::makePrivateDirectory(directory_) &&
           PosixFile::writeAtomically(*path, bytes);
}

std::optional<Bytes> DirectoryFileStorage::read(const std::string& name) {
    const auto path = pathOf(name);
    return path ? PosixFile::readWhole(*path) : std::nullopt;
}

bool DirectoryFileStorage::exists(const std::string& name) {
    const auto path = pathOf(name);
    // With an error code, a failed lookup gives false instead of an exception.
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool DirectoryFileStorage::remove(const std::string& name) {
    const auto path = pathOf(name);
    if (!path) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove(*path, error);
    // Removing a missing file sets no error, so it counts as success.
    return !error;
}

}  // namespace platform
