#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right };

// The character and paragraph format of a run of text. Sizes are design pixels; colours
// 0xRRGGBB. A face the system lacks falls back to the CJK face, which covers Latin as well.
struct TextFormat {
    static constexpr const char* kDefaultFont = "Noto Sans CJK SC";

    std::string font = kDefaultFont;
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra space below each line
    std::string url;     // a link's href; empty when the run is no link
    std::string target;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// A piece of text in one format. Paragraphs are separated by '\n'.
struct TextRun {
    std::string text;
    TextFormat format;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace platform
