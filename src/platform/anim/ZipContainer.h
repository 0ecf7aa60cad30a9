#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationFormat.h"

struct zip;

namespace platform::anim {

// A ZIP archive read from bytes in memory, its directory checked at open: the entry count,
// the declared total size, entry names that are plain relative names met once each, and
// entries that are neither encrypted nor packed with anything but store or deflate. Nothing
// is inflated until an entry is read. The bytes must outlive the container.
class ZipContainer {
public:
    // nullptr, with the reason in whyRefused, for bytes that are no archive or break a limit.
    static std::unique_ptr<ZipContainer> open(std::span<const uint8_t> bytes,
                                              const AnimationLimits& limits,
                                              std::string& whyRefused);
    ~ZipContainer();
    ZipContainer(const ZipContainer&) = delete;
    ZipContainer& operator=(const ZipContainer&) = delete;

    bool has(std::string_view name) const { return entries_.contains(name); }
    // Every file entry's name, in name order.
    std::vector<std::string> names() const;
    // The entry inflated, never more than its declared size nor than maxBytes; nullopt, with
    // the reason, when it is missing, larger, damaged or fails its checksum.
    std::optional<std::vector<uint8_t>> read(std::string_view name, uint64_t maxBytes,
                                             std::string& whyRefused) const;

    // A plain relative name: not empty, no leading "/", no backslash or control character, and
    // no empty, "." or ".." component.
    static bool isPlainRelativeName(std::string_view name);

private:
    struct Entry {
        uint64_t index = 0;
        uint64_t size = 0;
    };

    explicit ZipContainer(zip* archive) : archive_(archive) {}
    bool checkDirectory(const AnimationLimits& limits, std::string& whyRefused);

    zip* archive_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform::anim
