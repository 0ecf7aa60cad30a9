#pragma once

#include <cairo.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/GlowFilter.h"
#include "platform/display/ParagraphLayout.h"
#include "platform/display/Point.h"
#include "platform/display/RecentIndices.h"
#include "platform/display/TextFormat.h"

namespace platform {

// Runs of text laid out by pango for measuring and drawing, one layout per paragraph stacked
// from the top, so that text added at the end costs only its own paragraphs and a frame
// draws only the paragraphs inside the clip. Each paragraph aligns within boxWidth. With
// wrapping, lines break at boxWidth (words first, then characters, so a CJK line wraps
// anywhere).
class TextLayout {
public:
    // More paragraphs than a chat log's window shows: those drawn or hit last keep their pango
    // layouts, and a frame showing more keeps twice its own. The others keep only their text,
    // attributes and measures.
    static constexpr std::size_t kHeldLayouts = 64;

    // laidOut may hold paragraphs of the runs laid out alone, from the first on (as
    // lastLines gives them): each that was laid out on a format laying out as its group's
    // is taken as it is.
    TextLayout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
               std::vector<ParagraphLayout> laidOut = {});

    // Gives up the text and its measures, keeping the pango layouts of a few paragraphs for
    // the text laid out next with relayOut.
    void clear();
    // Lays out runs in place of what clear() gave up, as a new layout would, in paragraphs
    // set into the pango layouts it kept.
    void relayOut(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
                  std::vector<ParagraphLayout> laidOut = {});

    // Lays out runs added at the end of the text: the last paragraph again when they continue
    // it, then each paragraph they begin.
    void append(const std::vector<TextRun>& runs);
    // Drops the first chars characters (fewer than the text holds), keeping the layouts of the
    // paragraphs below the cut. A paragraph cut at the start of one of its display lines keeps
    // its layout less the lines above; one cut elsewhere is laid out again, from the runs that
    // remain. False, with nothing changed, when the paragraphs that stay would take
    // another group format than they were laid out with: the text must be laid out anew.
    bool eraseFront(std::size_t chars, const std::vector<TextRun>& remaining);
    // Where the start of runs may be dropped unread: the first character of a paragraph that
    // begins more than linesAbove display lines above the last page of a window room high,
    // each paragraph laid out alone from the last up; and the paragraphs from that one on, as
    // they were laid out. chars is 0 when no such paragraph follows the first.
    struct LastLines {
        std::size_t chars = 0;
        std::vector<ParagraphLayout> laidOut;
    };
    static LastLines lastLines(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
                               double room, std::size_t linesAbove);
    // Moves unwrapped lines to their places in a box of another width; wrapped text needs a
    // new layout instead.
    void setUnwrappedBoxWidth(double boxWidth) { boxWidth_ = boxWidth; }

    // Width of the widest line and height of all lines.
    double textWidth() const;
    double textHeight() const;
    std::size_t lineCount() const { return lines_.size(); }
    LineMetrics line(std::size_t index) const;
    // The first line whose top lies at or below y (lineCount() when none does).
    std::size_t firstLineAtOrBelow(double y) const;
    // The character under a point, if any.
    std::optional<std::size_t> charIndexAt(Point p) const;

    // How many paragraphs hold a pango layout.
    std::size_t heldLayoutCount() const;

    // Both draw only the paragraphs that reach into the cairo clip.
    void paint(cairo_t* cr) const;
    void paintGlow(cairo_t* cr, const GlowFilter& glow) const;

private:
    struct Paragraph {
        ParagraphLayout layout;
        double y = 0;
        std::size_t firstChar = 0;
        std::size_t firstLine = 0;
        std::size_t lineCount = 0;
        double widestSoFar = 0;  // the widest line of this paragraph and all above it
        SharedTextFormat group;  // the format of its group's first paragraph
    };
    struct Line {
        LineMetrics metrics;  // x within its paragraph
        std::size_t paragraph = 0;
    };

    // The paragraphs of runs, or the one empty line that no text shows.
    void layOut(const std::vector<TextRun>& runs, std::vector<ParagraphLayout> laidOut);
    void removeLastParagraph();
    // Leaves of the paragraph at index what follows the text's first chars characters: pieces
    // in format. Its layout stays where it can; its top, first character and lines are left
    // agreeing with each other for restack to move.
    void keepRestOf(std::size_t index, std::size_t chars, const std::vector<TextRun>& pieces,
                    const TextFormat& format);
    // Sets each paragraph below the one above, its lines moving with it.
    void restack();
    void setLineLengthsFrom(std::size_t firstLine);
    void append(const std::vector<TextRun>& runs, std::vector<ParagraphLayout> laidOut);
    // laidOut, when given, is the paragraph laid out alone on a format of its own.
    void addParagraph(const std::vector<TextRun>& pieces, const TextFormat& format,
                      ParagraphLayout* laidOut = nullptr);
    double paragraphX(const Paragraph& paragraph) const;
    double bottomOf(const Paragraph& paragraph) const;
    // The paragraphs [first, last) that reach into the clip, with glyphs reaching margin beyond.
    std::pair<std::size_t, std::size_t> paragraphsInClip(cairo_t* cr, double margin) const;
    template <typename Draw>
    void drawInClip(cairo_t* cr, double margin, Draw&& draw) const;
    const ParagraphLayout& shaped(std::size_t index) const;

    double boxWidth_;
    bool wordWrap_;
    // Double-ended queues: a long log grows by blocks instead of doubling and moving its whole
    // history, and drops its oldest lines without moving the rest.
    std::deque<Paragraph> paragraphs_;
    std::deque<Line> lines_;
    // The last paragraph as it was given, for laying it out again when text continues it,
    // and the format heading its group (the paragraphs of one alignment and leading above
    // it), whose font sizes its empty lines. Empty when no run was given yet.
    std::vector<TextRun> lastPieces_;
    std::optional<TextFormat> lastFormat_;
    TextFormat groupFormat_;
    double inkOverhang_ = 0;
    // Paragraphs whose pango layouts are held; the others keep their text and measures and are
    // laid out again when drawn or hit.
    mutable RecentIndices shapedParagraphs_;
    // Paragraphs given up by clear(), whose pango layouts the next paragraphs take.
    std::vector<ParagraphLayout> recycled_;
};

}  // namespace platform
