#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace loader::util {

// A module version: dotted whole numbers, compared part by part ("1.10" is newer than "1.9",
// "1.1" equals "1.1.0"). Blanks around the text are ignored and "" is version 0.
class ModuleVersion {
public:
    // nullopt for a text that is no version.
    static std::optional<ModuleVersion> parse(std::string_view text);
    // Whether the offered version calls for an update of the installed one. An offer that is
    // no version never does; an installed version that is no version is older than any offer.
    static bool isNewer(std::string_view offered, std::string_view installed);

    std::strong_ordering operator<=>(const ModuleVersion& other) const;
    bool operator==(const ModuleVersion& other) const { return (*this <=> other) == 0; }

private:
    explicit ModuleVersion(std::vector<unsigned long> parts) : parts_(std::move(parts)) {}

    std::vector<unsigned long> parts_;
};

}  // namespace loader::util
