/*
 * Trims, joins and screens UTF-8 text by comparing whole byte sequences held in small tables. The
 * trims shrink a view step by step and copy what is left, and the two-sided trim feeds the front
 * result into the back one. Nothing is kept between calls.
 */
#include "zado/util/StringHelper.h"

#include <array>

#include "platform/display/Utf8.h"
#include "zado/util/ChatUtil.h"

namespace zado::util {
namespace {

constexpr std::array<std::string_view, 3> kTrimCharacters = {" ", "\u3000", "\r"};

constexpr std::string_view kForbiddenAscii = ",;|:\"'./!@#$%^&*_{}\\<>[]";
// The ideographic space is a word here because find_first_of compares single bytes, and its bytes
// also occur inside other characters.
constexpr std::array<std::string_view, 7> kForbiddenWords = {"\u3000", "GM",   "gm",  "gM",
                                                             "Gm",     "官方", "客服"};

// The length of the trim character that str starts (or, at the back, ends) with; 0 for none.
std::size_t leadingTrim(std::string_view str) {
    for (const std::string_view blank : kTrimCharacters) {
        if (str.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

std::size_t trailingTrim(std::string_view str) {
    for (const std::string_view blank : kTrimCharacters) {
        if (str.ends_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

}  // namespace

std::string StringHelper::replace(std::string_view str, std::string_view oldSubStr,
                                  std::string_view newSubStr) const {
    if (!oldSubStr.empty()) {
        return ChatUtil::replace(str, oldSubStr, newSubStr);
    }
    // An empty pattern splits the text into code points: "abc" with "-" becomes "a-b-c", and an
    // empty text stays empty.
    std::string result;
    for (const char32_t character : platform::Utf8::decode(str)) {
        if (!result.empty()) {
            result += newSubStr;
        }
        result += platform::Utf8::encode(character);
    }
    return result;
}

std::string StringHelper::trimFront(std::string_view str) const {
    // Blanks may be mixed, so each pass removes whichever one leads; a length of 0 ends the loop.
    while (const std::size_t blank = leadingTrim(str)) {
        str.remove_prefix(blank);
    }
    return std::string(str);
}

std::string StringHelper::trimBack(std::string_view str) const {
    while (const std::size_t blank = trailingTrim(str)) {
        str.remove_suffix(blank);
    }
    return std::string(str);
}

std::string StringHelper::trim(std::string_view str) const {
    return trimBack(trimFront(str));
}

bool StringHelper::checkStrLegal(std::string_view str) const {
    if (str.find_first_of(kForbiddenAscii) != std::string_view::npos) {
        return false;
    }
    // Words match anywhere and not just as whole words, so "BigMan" fails on "gM". An empty text
    // passes.
    for (const std::string_view word : kForbiddenWords) {
        if (str.find(word) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace zado::util
