#pragma once

#include <string>
#include <string_view>

namespace zado::util {

// The text helpers of the family and forum dialogs: trimming what they send and checking family
// names and nicknames. Texts are UTF-8; the trims and the checks work on whole characters.
class StringHelper {
public:
    // Every occurrence of oldSubStr, found from the left without overlap, replaced; an empty
    // oldSubStr puts newSubStr between every two characters.
    std::string replace(std::string_view str, std::string_view oldSubStr,
                        std::string_view newSubStr) const;

    // Only the space, the ideographic space and the carriage return are trimmed; tabs, line
    // feeds and every other character stay.
    std::string trimFront(std::string_view str) const;
    std::string trimBack(std::string_view str) const;
    std::string trim(std::string_view str) const;

    // False when the text holds a forbidden character (ASCII punctuation such as "," "." "_"
    // "<", and the ideographic space) or one of the words "GM" in any case, "官方" and "客服".
    bool checkStrLegal(std::string_view str) const;
};

}  // namespace zado::util
