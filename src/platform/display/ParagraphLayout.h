#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/SharedTextFormat.h"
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

// One display line as pango measures it, in pango units within its paragraph: a log keeps
// these for every line it holds, so they take no more than they must.
struct ShownLine {
    int x = 0;
    int y = 0;  // from the top of the paragraph's first line shown
    int width = 0;
    int height = 0;       // ascent + descent
    int baseline = 0;     // below y
    uint32_t offset = 0;  // characters from the paragraph's first one shown

    // In pixels, offsets counted from the paragraph's first character; length is left 0.
    LineMetrics metrics(double leading) const;
};

// One paragraph (no '\n' inside) laid out by pango, in its own coordinates. It keeps its
// measures, the format it was laid out on and, while it holds one, its pango layout, but not
// its text: whoever keeps the text gives it again to lay it out anew once the layout was
// released, and the paragraph then shows and hits the same. Its first display lines can be
// dropped: it then shows, measures and hits as a layout of the text that remains would, without
// shaping anything again, and keeps its layout, as the text of the lines dropped is gone.
class ParagraphLayout {
public:
    // A paragraph shows its first characters up to this many, more than any screen of the game
    // holds; its measures and hits count the rest as lying after the last line shown. Pango
    // shapes the rest of a word again for each line it breaks off, so a word of this many
    // characters already takes it milliseconds, and one of a megabyte minutes.
    static constexpr std::size_t kMaxShownChars = 2048;

    // The base format gives the alignment, the leading and the font of an empty paragraph.
    // recycled, when given, gives up its pango layout to be set to this text: a label that
    // shows one text after another keeps one layout.
    ParagraphLayout(const std::vector<TextRun>& pieces, const TextFormat& base, double boxWidth,
                    bool wordWrap, ParagraphLayout* recycled = nullptr);
    ~ParagraphLayout();
    ParagraphLayout(ParagraphLayout&& other) noexcept;
    ParagraphLayout& operator=(ParagraphLayout&& other) noexcept;
    ParagraphLayout(const ParagraphLayout&) = delete;
    ParagraphLayout& operator=(const ParagraphLayout&) = delete;

    double width() const;
    // Height of the lines, without the leading below the last one.
    double height() const;
    // How far the glyphs may reach above the top or below the bottom of the lines.
    double inkOverhang() const;
    TextAlign align() const { return base_->align; }
    // The format it was laid out on.
    const TextFormat& base() const { return *base_; }
    double leading() const { return base_->leading; }
    std::size_t length() const { return length_; }

    // What follows needs the pango layout: held, or made again by restore.
    bool holdsLayout() const { return layout_ != nullptr; }
    // Lays the paragraph out again from pieces, the text it was made from, when its layout was
    // released.
    void restore(const std::vector<TextRun>& pieces) const;
    // Gives up the pango layout, unless lines were dropped.
    void releaseLayout() const;

    std::vector<ShownLine> lines() const;
    // The character under a point, if any. A point in the leading below the last line finds
    // nothing.
    std::optional<std::size_t> charIndexAt(Point p) const;
    void paint(cairo_t* cr) const;
    void addPath(cairo_t* cr) const;
    // Drops the first count display lines (fewer than it shows). False, with nothing changed,
    // when the text that remains could lay out otherwise on its own: text running right to
    // left takes its direction and embedding from the text before it.
    bool dropLeadingLines(std::size_t count);

private:
    // Calls visit for each line shown, the empty one after the closing break left out.
    template <typename Visit>
    void forEachShownLine(Visit&& visit) const;
    // Draws the whole layout with whole, or with oneLine line by line once lines were dropped.
    void draw(cairo_t* cr, void (*whole)(cairo_t*, PangoLayout*),
              void (*oneLine)(cairo_t*, PangoLayoutLine*)) const;
    // Where the shown lines start and what they measure.
    void measure();
    bool runsLeftToRightOnly() const;
    // Sets the held pango layout to pieces in the settings kept.
    void configureLayout(const std::vector<TextRun>& pieces) const;
    // The character offset of a byte of the text pango was given.
    std::size_t charOffsetOf(int byteIndex) const;

    mutable PangoLayout* layout_ = nullptr;
    SharedTextFormat base_;
    // The wrap width in pango units (negative: no wrapping) and the measures, in pango units.
    int wrapWidth_ = -1;
    int width_ = 0;
    int height_ = 0;
    int inkOverhang_ = 0;
    // The top of the first line shown.
    int top_ = 0;
    // The display lines dropped from the front: their count and their characters.
    uint32_t droppedLines_ = 0;
    std::size_t droppedChars_ = 0;
    std::size_t length_ = 0;
};

}  // namespace platform
