#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::anim {

// Builds a ZIP container in memory, each entry deflated, for the authoring tool. Names are
// written as given: the reader, not the writer, decides what a file may hold.
class ZipWriter {
public:
    void add(std::string name, std::vector<uint8_t> bytes);
    // The container, or nullopt with the reason when libzip refuses an entry (a name given
    // twice, for one).
    std::optional<std::vector<uint8_t>> finish(std::string& whyFailed) const;

private:
    struct Entry {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform::anim
