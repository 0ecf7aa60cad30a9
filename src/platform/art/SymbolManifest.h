#pragma once

#include "platform/art/SymbolEntry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// The table of every symbol of the art library, read from the tab-separated manifest. A bad
// line is skipped and reported; the rest of the manifest stays usable.
class SymbolManifest {
public:
    static SymbolManifest parse(std::string_view text);
    // An unreadable file gives an empty manifest with one error.
    static SymbolManifest load(const std::filesystem::path& file);

    const SymbolEntry* find(std::string_view name) const;
    const std::vector<SymbolEntry>& entries() const { return entries_; }
    // One message per rejected line or broken reference, naming the line.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    void add(SymbolEntry entry, int line);
    void checkReferences();

    std::vector<SymbolEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> errors_;
};

}  // namespace platform
