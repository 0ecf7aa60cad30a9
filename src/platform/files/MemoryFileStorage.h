#pragma once

#include <map>

#include "platform/files/FileStorage.h"

namespace platform {

// Files held in memory, for unit tests. Applies the same name rule as the disk.
class MemoryFileStorage final : public FileStorage {
public:
    bool write(const std::string& name, const Bytes& bytes) override;
    std::optional<Bytes> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool remove(const std::string& name) override;

private:
    std::map<std::string, Bytes> files_;
};

}  // namespace platform
