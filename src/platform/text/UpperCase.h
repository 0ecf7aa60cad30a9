#pragma once

#include <string>
#include <string_view>

namespace platform {

// Unicode upper case of a UTF-8 text, with the full mappings ("ß" becomes "SS", "é" "É").
// Malformed bytes become U+FFFD first, so any input gives well-formed text.
class UpperCase {
public:
    static std::string of(std::string_view utf8);
};

}  // namespace platform
