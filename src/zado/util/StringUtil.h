#pragma once

#include <string>
#include <string_view>

namespace zado::util {

class StringUtil {
public:
    // Removes every character of code 32 or below (spaces and control characters) from both
    // ends; the names that players type are trimmed so before they are checked and sent.
    static std::string trim(std::string_view text);
};

}  // namespace zado::util
