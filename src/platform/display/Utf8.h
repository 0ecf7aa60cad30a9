#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The code-point view of UTF-8 text that text fields count characters in. Malformed bytes
// decode as U+FFFD, one per byte, so that no input is lost or read past its end.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::vector<char32_t> decode(std::string_view text);
    static std::string encode(char32_t codePoint);
    static std::string encode(const std::vector<char32_t>& codePoints);
    static std::size_t length(std::string_view text);
    // The byte offset of the code point at charIndex (the text's size past the end).
    static std::size_t byteOffset(std::string_view text, std::size_t charIndex);
};

}  // namespace platform
