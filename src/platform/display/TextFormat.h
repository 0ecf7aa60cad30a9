#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/SharedTextFormat.h"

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

// A piece of text in one format, held as the one shared copy of that format, so that a log of
// many runs in a few formats holds those few. Paragraphs are separated by '\n'.
struct TextRun {
    std::string text;
    SharedTextFormat format;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Walks the runs paragraph by paragraph: onPiece(text, format) for each stretch of a run
// between line breaks (empty ones too, so the first format of a paragraph is always seen),
// and onBreak(format) at each '\n'; the format is the run's shared copy.
template <typename OnPiece, typename OnBreak>
void forEachParagraphPiece(const std::vector<TextRun>& runs, OnPiece&& onPiece, OnBreak&& onBreak) {
    for (const TextRun& run : runs) {
        std::string_view rest = run.text;
        while (true) {
            const std::size_t end = rest.find('\n');
            onPiece(rest.substr(0, end), run.format);
            if (end == std::string_view::npos) {
                break;
            }
            onBreak(run.format);
            rest.remove_prefix(end + 1);
        }
    }
}

}  // namespace platform
