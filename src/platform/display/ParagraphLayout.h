#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <optional>
#include <string>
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

// One paragraph (no '\n' inside) laid out by pango, in its own coordinates. Its pango layout
// can be released to save memory: the paragraph then keeps its text, where its pieces end with
// their shared formats, and its measures, and lays itself out again, the same, when next drawn
// or hit. Its first display lines can be dropped: it then shows, measures and hits as a layout
// of the text that remains would, without shaping anything again.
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

    double width() const { return width_; }
    // Height of the lines, without the leading below the last one.
    double height() const { return height_; }
    // How far the glyphs may reach above the top or below the bottom of the lines.
    double inkOverhang() const { return inkOverhang_; }
    TextAlign align() const { return align_; }
    // The format it was laid out on.
    const TextFormat& base() const { return *base_; }
    double leading() const { return leading_; }
    std::size_t length() const { return length_; }

    // The lines, offsets counted from the paragraph's first character; lengths are left 0.
    std::vector<LineMetrics> lines() const;
    // The character under a point, if any. A point in the leading below the last line finds
    // nothing.
    std::optional<std::size_t> charIndexAt(Point p) const;
    void paint(cairo_t* cr) const;
    void addPath(cairo_t* cr) const;
    void releaseLayout() const;
    bool holdsLayout() const { return layout_ != nullptr; }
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
    // The pango layout, made again from the text and settings kept when it was released.
    PangoLayout* pangoLayout() const;
    // Sets the held pango layout to the text and settings kept.
    void configureLayout() const;

    // A stretch of the text in one format, up to a byte offset.
    struct Piece {
        std::size_t end = 0;
        SharedTextFormat format;
    };

    mutable PangoLayout* layout_ = nullptr;
    // The text as pango was given it, its pieces and base format, from which the layout's
    // attributes are made, and the wrap width in pango units (negative: no wrapping).
    std::string text_;
    std::vector<Piece> pieces_;
    SharedTextFormat base_;
    int wrapWidth_ = -1;
    double width_ = 0;
    double height_ = 0;
    double inkOverhang_ = 0;
    TextAlign align_ = TextAlign::Left;
    double leading_ = 0;
    std::size_t length_ = 0;
    // The display lines dropped from the front: their count, their characters and the top of
    // the first line shown, in pango units.
    std::size_t droppedLines_ = 0;
    std::size_t droppedChars_ = 0;
    int top_ = 0;
};

}  // namespace platform
