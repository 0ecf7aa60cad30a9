/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and finding offsets all step
 * through the text with the same next function, so they agree on what counts as one character,
 * malformed bytes included. Encoding goes the other way and picks the byte count from the size of
 * the value.
 */
#include "platform/display/Utf8.h"

namespace platform {

namespace {

// Decodes the code point at text[i] and moves i past it.
char32_t next(std::string_view text, std::size_t& i) {
    // The caller must ensure that i is below text.size(). The lead byte's high bits tell how many
    // continuation bytes follow.
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++i;
        return Utf8::kReplacement;
    }
    // The sequence would run past the end. Only the lead byte is consumed, so the bytes after it
    // are decoded afresh.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return Utf8::kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((byte & 0xC0) != 0x80) {
            ++i;
            return Utf8::kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // A value that would fit in fewer bytes is refused: C0 80 yields 0, which is below 0x80, so it
    // becomes two replacements and not a NUL.
    const bool overlong = (extra == 1 && value < 0x80) || (extra == 2 && value < 0x800) ||
                          (extra == 3 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return Utf8::kReplacement;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return value;
}

}  // namespace

std::vector<char32_t> Utf8::decode(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(next(text, i));
    }
    return out;
}

std::string Utf8::encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The replacement lies below 0x10000, so this recursion ends after one step.
        return encode(Utf8::kReplacement);
    }
    return out;
}

std::string Utf8::encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        out += encode(c);
    }
    return out;
}

std::size_t Utf8::length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        next(text, i);
    }
    return count;
}

std::size_t Utf8::byteOffset(std::string_view text, std::size_t charIndex) {
    std::size_t i = 0;
    // Walks from the start, so the cost grows with charIndex. In "aé", index 1 gives byte 1 and
    // index 2 gives byte 3.
    for (std::size_t n = 0; n < charIndex && i < text.size(); ++n) {
        next(text, i);
    }
    return i;
}

}  // namespace platform
