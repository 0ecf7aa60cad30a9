#pragma once

#include <optional>
#include <string>

#include "platform/bytes/Bytes.h"

namespace platform {

// Whole files in one directory, addressed by plain file names. A name with a path separator,
// "." or ".." or a NUL is refused, so a name can never reach outside the directory.
class FileStorage {
public:
    virtual ~FileStorage() = default;
    // Replaces the file whole; false when not every byte reached the storage.
    virtual bool write(const std::string& name, const Bytes& bytes) = 0;
    virtual std::optional<Bytes> read(const std::string& name) = 0;
    virtual bool exists(const std::string& name) = 0;
    // True when the file is gone afterwards (also when it never existed).
    virtual bool remove(const std::string& name) = 0;

    static bool isValidName(const std::string& name);
};

}  // namespace platform
