#include "loader/util/ModuleVersion.h"

#include <charconv>

namespace loader::util {

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
// Beyond this many parts a text is no version a publisher would give.
constexpr std::size_t kMaxParts = 8;
}  // namespace

std::optional<ModuleVersion> ModuleVersion::parse(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return ModuleVersion({0});
    }
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    std::vector<unsigned long> parts;
    while (parts.size() < kMaxParts) {
        const auto dot = text.find('.');
        const auto part = text.substr(0, dot);
        unsigned long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            return ModuleVersion(std::move(parts));
        }
        text.remove_prefix(dot + 1);
    }
    return std::nullopt;
}

bool ModuleVersion::isNewer(std::string_view offered, std::string_view installed) {
    const auto offer = parse(offered);
    if (!offer) {
        return false;
    }
    const auto current = parse(installed);
    return !current || *current < *offer;
}

std::strong_ordering ModuleVersion::operator<=>(const ModuleVersion& other) const {
    const std::size_t count = std::max(parts_.size(), other.parts_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned long mine = i < parts_.size() ? parts_[i] : 0;
        const unsigned long theirs = i < other.parts_.size() ? other.parts_[i] : 0;
        if (mine != theirs) {
            return mine <=> theirs;
        }
    }
    return std::strong_ordering::equal;
}

}  // namespace loader::util
