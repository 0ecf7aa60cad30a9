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
// anywhere). Masked, each character shows as a star.
//
// The layout reads the runs it is given and does not copy them: they must outlive it and
// change only as it is told, by appending or by dropping their start. A paragraph keeps its
// measures and lines, and its pango layout only while it is in use; the others are laid out
// again from the runs when drawn or hit.
class TextLayout {
public:
    // More paragraphs than a chat log's window shows: those drawn or hit last keep their pango
    // layouts, and a frame showing more keeps twice its own.
    static constexpr std::size_t kHeldLayouts = 64;

    // laidOut may hold paragraphs of the runs laid out alone, from the first on (as
    // lastLines gives them): each that was laid out on a format laying out as its group's
    // is taken as it is.
    TextLayout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
               bool masked = false, std::vector<ParagraphLayout> laidOut = {});

    // Gives up the text and its measures, keeping the pango layouts of a few paragraphs for
    // the text laid out next with relayOut.
    void clear();
    // Lays out runs in place of what clear() gave up, as a new layout would, in paragraphs
    // set into the pango layouts it kept.
    void relayOut(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap, bool masked,
                  std::vector<ParagraphLayout> laidOut = {});

    // Lays out what the runs gained at their end, added: the last paragraph again when added
    // continues it, then each paragraph it begins.
    void append(const std::vector<TextRun>& added);
    // Follows the runs losing their first chars characters (fewer than they held), keeping the
    // layouts of the paragraphs below the cut. A paragraph cut at the start of one of its
    // display lines keeps its layout less the lines above; one cut elsewhere is laid out again,
    // from the runs that remain. False, with nothing changed, when the paragraphs that stay
    // would take another group format than they were laid out with: the text must be laid out
    // anew.
    bool eraseFront(std::size_t chars);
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
        double widestSoFar = 0;  // the widest line of this paragraph and all above it
        // Where its text starts in the runs and how long it is, in characters and in bytes.
        std::size_t firstChar = 0;
        std::size_t firstByte = 0;
        std::size_t bytes = 0;
        std::size_t firstLine = 0;
        SharedTextFormat group;  // the format of its group's first paragraph
    };
    // Where a run starts in the text, for reading a paragraph's pieces again.
    struct RunStart {
        std::size_t run = 0;
        std::size_t byte = 0;
    };

    // The paragraphs of runs, or the one empty line that no text shows.
    void layOut(std::vector<ParagraphLayout> laidOut);
    void removeLastParagraph();
    // Leaves of the paragraph at index what follows the text's first chars characters: pieces
    // in format, the first paragraph of the runs now. Its layout stays where it can.
    void keepRestOf(std::size_t index, std::size_t chars, const std::vector<TextRun>& pieces,
                    const TextFormat& format);
    // Sets each paragraph below the one above, where linesAbove lines above the first went.
    void restack(std::size_t linesAbove);
    void append(const std::vector<TextRun>& added, std::vector<ParagraphLayout> laidOut);
    // laidOut, when given, is the paragraph laid out alone on a format of its own. pieces are
    // the paragraph's text as the runs hold it.
    void addParagraph(const std::vector<TextRun>& pieces, const TextFormat& format,
                      ParagraphLayout* laidOut = nullptr);
    // Pieces laid out as this layout shows them.
    ParagraphLayout layOutPieces(const std::vector<TextRun>& pieces, const TextFormat& base,
                                 ParagraphLayout* recycled = nullptr) const;
    // Sets the lines of the paragraph at index to those of its layout, moving the lines below.
    void takeLinesOf(std::size_t index);
    // The text of the runs from firstByte on for bytes, in pieces of one format each.
    std::vector<TextRun> readPieces(std::size_t firstByte, std::size_t bytes) const;
    // The pieces the paragraph at index shows.
    std::vector<TextRun> shownPieces(std::size_t index) const;
    std::size_t paragraphOfLine(std::size_t line) const;
    // The line after the last of a paragraph.
    std::size_t lineEnd(std::size_t paragraph) const;
    // The first character of a line.
    std::size_t lineOffset(std::size_t line) const;
    double paragraphX(const Paragraph& paragraph) const;
    double bottomOf(const Paragraph& paragraph) const;
    // The paragraphs [first, last) that reach into the clip, with glyphs reaching margin beyond.
    std::pair<std::size_t, std::size_t> paragraphsInClip(cairo_t* cr, double margin) const;
    template <typename Draw>
    void drawInClip(cairo_t* cr, double margin, Draw&& draw) const;
    const ParagraphLayout& shaped(std::size_t index) const;

    const std::vector<TextRun>* runs_;
    double boxWidth_;
    bool wordWrap_;
    bool masked_;
    // Double-ended queues: a long log grows by blocks instead of doubling and moving its whole
    // history, and drops its oldest lines without moving the rest.
    std::deque<Paragraph> paragraphs_;
    std::deque<ShownLine> lines_;
    // The format of the last paragraph, and the format heading its group (the paragraphs of
    // one alignment and leading above it), whose font sizes its empty lines. Empty when no run
    // was given yet.
    std::optional<TextFormat> lastFormat_;
    TextFormat groupFormat_;
    double inkOverhang_ = 0;
    // Paragraphs whose pango layouts are held; the others keep their measures and lines and are
    // laid out again when drawn or hit.
    mutable RecentIndices shapedParagraphs_;
    // The run a paragraph's text was last read from: the next read is most likely near it.
    mutable RunStart lastRead_;
    // Paragraphs given up by clear(), whose pango layouts the next paragraphs take.
    std::vector<ParagraphLayout> recycled_;
};

}  // namespace platform
