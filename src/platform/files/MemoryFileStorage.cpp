/*
 * Keeps files as copies in a map keyed by name. Only write adds entries, and it refuses invalid
 * names, so read and exists need no check of their own.
 */
#include "platform/files/MemoryFileStorage.h"

namespace platform {

bool MemoryFileStorage::write(const std::string& name, const Bytes& bytes) {
    if (!isValidName(name)) {
        return false;
    }
    files_[name] = bytes;
    return true;
}

std::optional<Bytes> MemoryFileStorage::read(const std::string& name) {
    auto found = files_.find(name);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryFileStorage::exists(const std::string& name) {
    return files_.contains(name);
}

bool MemoryFileStorage::remove(const std::string& name) {
    files_.erase(name);
    // A valid name gives true even if no such file was held.
    return isValidName(name);
}

}  // namespace platform
