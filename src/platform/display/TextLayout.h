#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/display/GlowFilter.h"
#include "platform/display/Point.h"
#include "platform/display/TextFormat.h"

namespace platform {

// Measures of one display line, in the layout's coordinates.
struct LineMetrics {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;  // ascent + descent + leading
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    std::size_t offset = 0;  // index of the line's first character
    std::size_t length = 0;  // characters, the line break included
};

// Runs of text laid out by pango, once, for measuring and drawing. Paragraphs of different
// alignments are laid out apart and stacked; each aligns within boxWidth. With wrapping, lines
// break at boxWidth (words first, then characters, so a CJK line wraps anywhere).
class TextLayout {
public:
    TextLayout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Width of the widest line and height of all lines.
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }
    std::size_t lineCount() const { return lines_.size(); }
    const LineMetrics& line(std::size_t index) const { return lines_.at(index); }
    const std::vector<LineMetrics>& lines() const { return lines_; }
    // The character under a point, if any; with it, the index of its line.
    std::optional<std::size_t> charIndexAt(Point p) const;

    void paint(cairo_t* cr) const;
    void paintGlow(cairo_t* cr, const GlowFilter& glow) const;

private:
    struct Block {
        PangoLayout* layout = nullptr;
        double x = 0;
        double y = 0;
        std::size_t firstChar = 0;
    };

    void measureBlock(Block& block, double boxWidth, bool wordWrap, TextAlign align,
                      double leading);

    std::vector<Block> blocks_;
    std::vector<LineMetrics> lines_;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

}  // namespace platform
