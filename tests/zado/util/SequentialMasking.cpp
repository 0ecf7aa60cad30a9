/*
 * Masks the listed words by plain repeated search. maskSequentially turns the text and each entry
 * into UTF-16 with toUtf16, feeds the result of one entry into the next, and converts back with
 * toUtf8; nothing is kept between calls.
 */
#include "SequentialMasking.h"

namespace zado::util::test {

std::u16string toUtf16(const std::string& utf8) {
    std::u16string result;
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone decides the length, so the input has to be well-formed UTF-8. For 家
        // (E5 AE B6) the length is 3, the mask 0x0F keeps 5, and two rounds of six bits give
        // 0x5BB6.
        size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (point >= 0x10000) {
            // Splits into a surrogate pair: 0x1F600 becomes 0xF600, giving 0xD83D and 0xDE00.
            point -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(point));
        }
        i += length;
    }
    return result;
}

std::string toUtf8(const std::u16string& utf16) {
    std::string result;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < utf16.size()) {
            // The increment consumes the low half, so a pair becomes one four-byte sequence.
            point = 0x10000 + ((point - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        }
        if (point < 0x80) {
            result.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (point >> 6)));
            result.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (point >> 12)));
            result.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (point >> 18)));
            result.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return result;
}

std::string maskSequentially(const std::vector<std::string>& list, const std::string& text) {
    std::u16string current = toUtf16(text);
    for (const std::string& entryText : list) {
        std::u16string entry = toUtf16(entryText);
        // An empty entry would match without advancing, and the loop below would never end.
        if (entry.empty()) {
            continue;
        }
        std::u16string stars(entry.size(), u'*');
        std::u16string next;
        size_t from = 0;
        for (size_t found = current.find(entry); found != std::u16string::npos;
             found = current.find(entry, from)) {
            // Resumes behind the match: "aa" in "aaa" gives "**a".
            next += current.substr(from, found - from) + stars;
            from = found + entry.size();
        }
        // Later entries see the stars: with "ab" then "bc", "abc" becomes "**c" and "bc" no longer
        // matches.
        current = next + current.substr(from);
    }
    return toUtf8(current);
}

}  // namespace zado::util::test
