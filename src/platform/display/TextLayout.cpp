/*
 * Lays out runs of text one paragraph at a time and keeps the result as a stack of paragraphs plus
 * one flat list of display lines, so that an append or a cut at the front redoes little. The runs
 * stay with the caller: the layout holds a pointer to them and reads paragraphs back by byte
 * position, so the caller changes the runs first and then reports the change through append or
 * eraseFront. Each paragraph stores its top, first character, first byte and first line as running
 * sums, which lets lookups use binary search. Pango layouts are kept for recently used paragraphs
 * and restored from the runs when painting or hit testing needs them again.
 */
#include "platform/display/TextLayout.h"
#include "platform/display/SteadyPainter.h"
#include "platform/display/Utf8.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

namespace {

// Pango units per pixel, held as a double so that dividing a line's integer position by it keeps
// the fraction.
constexpr double kPangoScale = PANGO_SCALE;

// The share of the free width that goes to the left of the text, which paragraphX multiplies by
// the space left over.
double alignShare(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return 0.5;
        case TextAlign::Right:
            return 1;
        case TextAlign::Left:
            break;
    }
    return 0;
}

// Paragraphs in a row of one alignment and leading form a group, laid out as pango would lay
// them out together.
bool sameGroup(TextAlign alignA, double leadingA, TextAlign alignB, double leadingB) {
    return alignA == alignB && leadingA == leadingB;
}

// Whether a paragraph laid out on either base format comes out the same.
bool laysOutAlike(const TextFormat& a, const TextFormat& b) {
    // Colour, underline and link are left out of the comparison because as part of the base they
    // move no glyph and no line. A change of colour alone therefore never forces a new layout
    // here.
    return a.font == b.font && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.align == b.align && a.leading == b.leading;
}

// Whether a paragraph laid out on a format of its own lays out as on its group's format. Its
// text takes the formats of its pieces, so the base only aligns and spaces it, as the group
// does; an empty paragraph takes its height from the base's font.
bool laysOutAsGroup(const ParagraphLayout& laidOut, const TextFormat& group) {
    return laysOutAlike(laidOut.base(), group) ||
           (laidOut.length() > 0 &&
            sameGroup(laidOut.align(), laidOut.leading(), group.align, group.leading));
}

// Adds text to a paragraph's pieces, joining it to the last piece when their formats agree:
// pango shapes across the join, as it does within one run.
void addPiece(std::vector<TextRun>& pieces, std::string_view text, const SharedTextFormat& format) {
    if (text.empty()) {
        return;
    }
    if (!pieces.empty() && pieces.back().format == format) {
        pieces.back().text += text;
    } else {
        pieces.push_back({std::string(text), format});
    }
}

// A paragraph's pieces (no '\n' inside) with the format that decides its alignment.
struct ParagraphText {
    // Stays empty for a blank paragraph, whose height then comes from the base format it is laid
    // out on.
    std::vector<TextRun> pieces;
    TextFormat format;
};

// Splits runs at their line breaks. With a format, the runs continue a paragraph of that
// format: their first paragraph holds what they add to it.
std::vector<ParagraphText> splitParagraphs(const std::vector<TextRun>& runs,
                                           const std::optional<TextFormat>& continued) {
    // Starting with one paragraph means that n line breaks give n + 1 paragraphs, and that runs
    // without text still give one.
    std::vector<ParagraphText> paragraphs(1);
    bool started = continued.has_value();
    if (continued) {
        paragraphs.back().format = *continued;
    }
    forEachParagraphPiece(
        runs,
        [&](std::string_view piece, const SharedTextFormat& format) {
            if (!started) {
                paragraphs.back().format = format;
                started = true;
            }
            addPiece(paragraphs.back().pieces, piece, format);
        },
        [&](const TextFormat& format) {
            // A paragraph after a break starts with the format of the run holding that break. With
            // "a\n" in one format and "b" in another, the paragraph of "b" is aligned and spaced
            // by the first format, while its text keeps the second.
            paragraphs.push_back({{}, format});
        });
    return paragraphs;
}

// The first paragraph of the runs, as splitParagraphs gives it.
ParagraphText firstParagraph(const std::vector<TextRun>& runs) {
    ParagraphText first;
    bool started = false;
    bool ended = false;
    // The walk has no early exit, so the flag makes it pass over everything after the first break.
    forEachParagraphPiece(
        runs,
        [&](std::string_view piece, const SharedTextFormat& format) {
            if (ended) {
                return;
            }
            if (!started) {
                first.format = format;
                started = true;
            }
            addPiece(first.pieces, piece, format);
        },
        [&](const TextFormat&) { ended = true; });
    return first;
}

// A run holding just a line break counts as text; an empty vector or runs of empty strings do not.
bool holdsText(const std::vector<TextRun>& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const TextRun& run) { return !run.text.empty(); });
}

// Counts bytes of the real text, never of the masked form, since the sums built from it are
// positions in the caller's runs.
std::size_t byteSize(const std::vector<TextRun>& pieces) {
    std::size_t bytes = 0;
    for (const TextRun& piece : pieces) {
        bytes += piece.text.size();
    }
    return bytes;
}

// One '*' per code point keeps character indices the same as in the real text, so hits and line
// offsets need no conversion. Byte counts do change for characters longer than one byte.
std::vector<TextRun> masked(std::vector<TextRun> pieces) {
    for (TextRun& piece : pieces) {
        piece.text.assign(Utf8::length(piece.text), '*');
    }
    return pieces;
}

}  // namespace

// The runs are not copied: they must outlive the layout and stay at the same address, because
// later appends, cuts and restores read them again.
TextLayout::TextLayout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
                       bool masked, std::vector<ParagraphLayout> laidOut)
    : runs_(&runs),
      boxWidth_(boxWidth),
      wordWrap_(wordWrap),
      masked_(masked),
      shapedParagraphs_(kHeldLayouts) {
    layOut(std::move(laidOut));
}

// Expects no paragraphs yet, as after construction or clear. Afterwards there is at least one
// paragraph and one line, which textWidth, textHeight and line depend on.
void TextLayout::layOut(std::vector<ParagraphLayout> laidOut) {
    if (holdsText(*runs_)) {
        append(*runs_, std::move(laidOut));
    } else {
        // No text still shows one empty line.
        addParagraph({}, TextFormat{});
    }
}

// Leaves no paragraph at all, so nothing may be measured, hit or painted until relayOut has run.
void TextLayout::clear() {
    // A label shows one paragraph or a few; a long log set anew keeps no more than those.
    constexpr std::size_t kRecycled = 4;
    for (Paragraph& paragraph : paragraphs_) {
        if (recycled_.size() == kRecycled) {
            break;
        }
        if (paragraph.layout.holdsLayout()) {
            recycled_.push_back(std::move(paragraph.layout));
        }
    }
    paragraphs_.clear();
    lines_.clear();
    lastFormat_.reset();
    groupFormat_ = TextFormat{};
    inkOverhang_ = 0;
    shapedParagraphs_ = RecentIndices(kHeldLayouts);
    lastRead_ = {};
}

// Must follow clear: layOut adds to whatever paragraphs are present, so skipping it would join the
// new text to the old.
void TextLayout::relayOut(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
                          bool masked, std::vector<ParagraphLayout> laidOut) {
    runs_ = &runs;
    boxWidth_ = boxWidth;
    wordWrap_ = wordWrap;
    masked_ = masked;
    layOut(std::move(laidOut));
    // Layouts that the new text did not take up are freed here, so they don't linger for as long
    // as the layout lives.
    recycled_.clear();
}

void TextLayout::append(const std::vector<TextRun>& added) {
    append(added, {});
}

// The caller's runs must already end with the added text, because a continued last paragraph is
// read back from them in full. The entries of laidOut match the paragraphs of the added runs by
// position, starting with the first.
void TextLayout::append(const std::vector<TextRun>& added, std::vector<ParagraphLayout> laidOut) {
    if (!holdsText(added)) {
        return;
    }
    if (!lastFormat_ && !paragraphs_.empty()) {
        // The first text takes the place of the empty line.
        removeLastParagraph();
    }
    std::vector<ParagraphText> split = splitParagraphs(added, lastFormat_);
    auto next = split.begin();
    if (lastFormat_) {
        // The text before the first break joins the last paragraph.
        if (!next->pieces.empty()) {
            const Paragraph& last = paragraphs_.back();
            // This read has to come before the removal, which destroys the paragraph that last
            // refers to.
            const std::vector<TextRun> pieces =
                readPieces(last.firstByte, last.bytes + byteSize(next->pieces));
            removeLastParagraph();
            addParagraph(pieces, *lastFormat_);
        }
        ++next;
    }
    for (; next != split.end(); ++next) {
        const auto index = static_cast<std::size_t>(next - split.begin());
        addParagraph(next->pieces, next->format,
                     index < laidOut.size() ? &laidOut[index] : nullptr);
        // Remembers the paragraph's own format rather than its group's, so that text appended
        // later continues the paragraph as it began.
        lastFormat_ = next->format;
    }
}

// Estimates from the bottom up where a long text can be cut before it is laid out, and hands back
// the paragraphs measured on the way for reuse. The cut falls at the start of a paragraph. The
// pieces are laid out unmasked, so the result suits a layout that shows the text itself.
TextLayout::LastLines TextLayout::lastLines(const std::vector<TextRun>& runs, double boxWidth,
                                            bool wordWrap, double room, std::size_t linesAbove) {
    const std::vector<ParagraphText> paragraphs = splitParagraphs(runs, std::nullopt);
    std::vector<std::size_t> starts;
    std::size_t chars = 0;
    for (const ParagraphText& paragraph : paragraphs) {
        starts.push_back(chars);
        for (const TextRun& piece : paragraph.pieces) {
            chars += Utf8::length(piece.text);
        }
        // Counts the line break, so that each start is a character index into the whole text.
        ++chars;
    }
    // Heights count up from the bottom of the last line. A pixel of slack and two lines more
    // than asked keep this short of the cut that the laid-out text then gets.
    const std::size_t wanted = linesAbove + 2;
    std::size_t counted = 0;
    double bottom = 0;
    LastLines last;
    // Stops short of paragraph 0, since a cut at its start would drop nothing.
    for (std::size_t i = paragraphs.size() - 1; i > 0; --i) {
        last.laidOut.emplace_back(paragraphs[i].pieces, paragraphs[i].format, boxWidth, wordWrap);
        const ParagraphLayout& layout = last.laidOut.back();
        // Leading lies below a paragraph, so the last one's is not counted towards the height
        // above its text.
        if (i + 1 < paragraphs.size()) {
            bottom += layout.leading();
        }
        const double top = bottom + layout.height();
        const std::vector<ShownLine> lines = layout.lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (top - line->y / kPangoScale > room + 1 && ++counted >= wanted) {
                last.chars = starts[i];
                // They were gathered from the last paragraph upwards, while append expects them in
                // text order.
                std::reverse(last.laidOut.begin(), last.laidOut.end());
                return last;
            }
        }
        bottom = top;
    }
    // The text is too short to cut: zero characters to drop, and the paragraphs measured so far
    // are discarded.
    return {};
}

// The caller has already taken the characters off the runs, so the first paragraph read below is
// what remains after the cut. On false the paragraphs and lines are still those of the old text,
// and the caller has to lay the text out anew. The count must be smaller than the length of the
// text.
bool TextLayout::eraseFront(std::size_t chars) {
    if (chars == 0 || !lastFormat_) {
        return chars == 0;
    }
    const auto after = std::partition_point(
        paragraphs_.begin(), paragraphs_.end(),
        [chars](const Paragraph& paragraph) { return paragraph.firstChar <= chars; });
    // The last paragraph starting at or before the cut. With paragraphs of 3 and 4 characters the
    // starts are 0 and 4: cutting 4 falls at the start of the second, while cutting 3 lands in the
    // first and leaves it empty before its break.
    const std::size_t cutIn = static_cast<std::size_t>(after - paragraphs_.begin()) - 1;
    const bool cutAtStart = paragraphs_[cutIn].firstChar == chars;
    const std::size_t firstKept = cutAtStart ? cutIn : cutIn + 1;
    // The new first paragraph starts its group: the paragraphs of that group that stay must
    // have been laid out with its format.
    const ParagraphText rest = firstParagraph(*runs_);
    // This check runs before anything is changed, so a refusal leaves no half-cut layout. It ends
    // at the first paragraph of another alignment or leading, because that one starts a group of
    // its own, which the cut doesn't touch.
    for (std::size_t i = firstKept; i < paragraphs_.size(); ++i) {
        const ParagraphLayout& layout = paragraphs_[i].layout;
        const bool first = cutAtStart && i == firstKept;
        if (!first &&
            !sameGroup(layout.align(), layout.leading(), rest.format.align, rest.format.leading)) {
            break;
        }
        if (!laysOutAlike(*paragraphs_[i].group, rest.format)) {
            return false;
        }
    }
    // The runs were read in a place that has moved.
    lastRead_ = {};
    if (!cutAtStart) {
        keepRestOf(cutIn, chars, rest.pieces, rest.format);
        // When the cut paragraph is also the last, later appends continue it, so both remembered
        // formats must be those of the remaining text.
        if (cutIn + 1 == paragraphs_.size()) {
            lastFormat_ = rest.format;
            groupFormat_ = rest.format;
        }
    }
    shapedParagraphs_.dropBelow(cutIn);
    // Read after keepRestOf, which alters the lines of the cut paragraph but not the index of its
    // first one.
    const std::size_t linesAbove = paragraphs_[cutIn].firstLine;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(linesAbove));
    paragraphs_.erase(paragraphs_.begin(),
                      paragraphs_.begin() + static_cast<std::ptrdiff_t>(cutIn));
    restack(linesAbove);
    if (!cutAtStart) {
        // The cut paragraph may have just received a new pango layout; using it here enters it
        // among the recent ones, so that it can be released in its turn.
        shaped(0);
    }
    return true;
}

// Leaves the paragraph's top, first character and first byte as they were; restack sets those once
// the paragraphs above are gone.
void TextLayout::keepRestOf(std::size_t index, std::size_t chars,
                            const std::vector<TextRun>& pieces, const TextFormat& format) {
    Paragraph& cut = paragraphs_[index];
    const auto lines = lines_.begin() + static_cast<std::ptrdiff_t>(cut.firstLine);
    const auto linesEnd = lines_.begin() + static_cast<std::ptrdiff_t>(lineEnd(index));
    // For a paragraph starting at character 10 with line offsets 0, 20 and 40, a cut at 30 finds
    // the second line, and 10 + 20 equals 30, so one line is dropped. A cut at 35 finds the third
    // line, which starts at 50, so the rest is laid out again.
    const auto firstStaying = std::partition_point(lines, linesEnd, [&](const ShownLine& line) {
        return cut.firstChar + line.offset < chars;
    });
    const auto linesAbove = static_cast<std::size_t>(firstStaying - lines);
    const bool atLineStart =
        firstStaying != linesEnd && cut.firstChar + firstStaying->offset == chars;
    // Cut at the start of a display line, the layout stays, less the lines above. The text
    // above is gone from the runs, so a layout given up is made again from what stays.
    if (!(atLineStart && laysOutAlike(*cut.group, format) && cut.layout.holdsLayout() &&
          cut.layout.dropLeadingLines(linesAbove))) {
        cut.layout = layOutPieces(pieces, format);
    }
    cut.group = format;
    cut.bytes = byteSize(pieces);
    takeLinesOf(index);
}

// Rebuilds the running sums from zero after a cut at the front. The caller must have erased the
// paragraphs and lines above first; linesAbove is the number of lines erased.
void TextLayout::restack(std::size_t linesAbove) {
    double y = 0;
    std::size_t firstChar = 0;
    std::size_t firstByte = 0;
    double widest = 0;
    inkOverhang_ = 0;
    for (Paragraph& paragraph : paragraphs_) {
        paragraph.y = y;
        paragraph.firstChar = firstChar;
        paragraph.firstByte = firstByte;
        paragraph.firstLine -= linesAbove;
        widest = std::max(widest, paragraph.layout.width());
        paragraph.widestSoFar = widest;
        inkOverhang_ = std::max(inkOverhang_, paragraph.layout.inkOverhang());
        y = bottomOf(paragraph) + paragraph.layout.leading();
        firstChar += paragraph.layout.length() + 1;
        firstByte += paragraph.bytes + 1;
    }
}

void TextLayout::removeLastParagraph() {
    const std::size_t index = paragraphs_.size() - 1;
    // The next paragraph added gets this same index, so a stale entry would stand for the wrong
    // paragraph.
    shapedParagraphs_.forget(index);
    lines_.resize(paragraphs_.back().firstLine);
    paragraphs_.pop_back();
}

// Puts a paragraph at the bottom of the stack, taking over laidOut when it comes out as the group
// would have it. The position follows from the paragraph above, the extra 1 in both counts being
// the line break.
void TextLayout::addParagraph(const std::vector<TextRun>& pieces, const TextFormat& format,
                              ParagraphLayout* laidOut) {
    // Paragraphs of one alignment and leading size their empty lines by the group's first.
    if (paragraphs_.empty() ||
        !sameGroup(format.align, format.leading, groupFormat_.align, groupFormat_.leading)) {
        // Has to be settled before the layout is made or accepted, since both are judged by the
        // group's format.
        groupFormat_ = format;
    }
    Paragraph paragraph{
        laidOut != nullptr && laysOutAsGroup(*laidOut, groupFormat_)
            ? std::move(*laidOut)
            : layOutPieces(pieces, groupFormat_, recycled_.empty() ? nullptr : &recycled_.back()),
        0,
        0,
        0,
        0,
        byteSize(pieces),
        0,
        groupFormat_};
    if (!paragraphs_.empty()) {
        const Paragraph& above = paragraphs_.back();
        paragraph.y = bottomOf(above) + above.layout.leading();
        paragraph.firstChar = above.firstChar + above.layout.length() + 1;
        paragraph.firstByte = above.firstByte + above.bytes + 1;
        paragraph.widestSoFar = above.widestSoFar;
    }
    paragraph.firstLine = lines_.size();
    // Removing a last paragraph does not lower this value, so it can be larger than needed until
    // restack; that merely widens the range of paragraphs drawn.
    inkOverhang_ = std::max(inkOverhang_, paragraph.layout.inkOverhang());
    paragraphs_.push_back(std::move(paragraph));
    takeLinesOf(paragraphs_.size() - 1);
    Paragraph& added = paragraphs_.back();
    // A running maximum, so that the width of the text is read off the last paragraph and stays
    // right when that paragraph is removed.
    for (std::size_t line = added.firstLine; line < lines_.size(); ++line) {
        added.widestSoFar = std::max(added.widestSoFar, lines_[line].width / kPangoScale);
    }
    // A recycled layout that no longer holds its pango layout has been used up, and the next
    // paragraph should be offered another.
    if (!recycled_.empty() && !recycled_.back().holdsLayout()) {
        recycled_.pop_back();
    }
    shaped(paragraphs_.size() - 1);
}

ParagraphLayout TextLayout::layOutPieces(const std::vector<TextRun>& pieces, const TextFormat& base,
                                         ParagraphLayout* recycled) const {
    if (masked_) {
        return ParagraphLayout(masked(pieces), base, boxWidth_, wordWrap_, recycled);
    }
    return ParagraphLayout(pieces, base, boxWidth_, wordWrap_, recycled);
}

void TextLayout::takeLinesOf(std::size_t index) {
    const std::vector<ShownLine> laidOut = paragraphs_[index].layout.lines();
    const std::size_t first = paragraphs_[index].firstLine;
    const std::size_t end = lineEnd(index);
    const auto at = lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    lines_.insert(at, laidOut.begin(), laidOut.end());
    for (std::size_t below = index + 1; below < paragraphs_.size(); ++below) {
        // Subtracting before adding cannot go below zero, because a paragraph below starts at or
        // after the end of the replaced lines.
        paragraphs_[below].firstLine =
            paragraphs_[below].firstLine - (end - first) + laidOut.size();
    }
}

// Finds the run by moving on from where the last read stopped, so reading neighbouring paragraphs
// doesn't scan a long log from its start. This relies on the runs before that place being
// unchanged; whatever changes them must reset lastRead_.
std::vector<TextRun> TextLayout::readPieces(std::size_t firstByte, std::size_t bytes) const {
    const std::vector<TextRun>& runs = *runs_;
    RunStart& at = lastRead_;
    if (at.run >= runs.size()) {
        at = {};
    }
    while (at.byte > firstByte && at.run > 0) {
        --at.run;
        at.byte -= runs[at.run].text.size();
    }
    // A run ending exactly at firstByte is skipped. With runs "ab\n" and "cdef", reading 4 bytes
    // from byte 3 moves on to the second run and starts at its first byte.
    while (at.run + 1 < runs.size() && at.byte + runs[at.run].text.size() <= firstByte) {
        at.byte += runs[at.run].text.size();
        ++at.run;
    }
    std::vector<TextRun> pieces;
    std::size_t from = firstByte - at.byte;
    for (std::size_t run = at.run; bytes > 0 && run < runs.size(); ++run, from = 0) {
        const std::string_view whole = runs[run].text;
        // The limit on the start keeps substr from throwing when the position lies past the end of
        // the run.
        const std::string_view text = whole.substr(std::min(from, whole.size()), bytes);
        addPiece(pieces, text, runs[run].format);
        bytes -= text.size();
    }
    return pieces;
}

std::vector<TextRun> TextLayout::shownPieces(std::size_t index) const {
    const Paragraph& paragraph = paragraphs_[index];
    std::vector<TextRun> pieces = readPieces(paragraph.firstByte, paragraph.bytes);
    return masked_ ? masked(std::move(pieces)) : pieces;
}

std::size_t TextLayout::paragraphOfLine(std::size_t line) const {
    const auto after = std::partition_point(
        paragraphs_.begin(), paragraphs_.end(),
        [line](const Paragraph& paragraph) { return paragraph.firstLine <= line; });
    return static_cast<std::size_t>(after - paragraphs_.begin()) - 1;
}

std::size_t TextLayout::lineEnd(std::size_t paragraph) const {
    return paragraph + 1 < paragraphs_.size() ? paragraphs_[paragraph + 1].firstLine
                                              : lines_.size();
}

std::size_t TextLayout::lineOffset(std::size_t line) const {
    return paragraphs_[paragraphOfLine(line)].firstChar + lines_[line].offset;
}

// Without word wrap, text 40 wide in a box of 100 starts at 30 when centred and at 60 when aligned
// right. Text wider than the box gives a negative x: 140 wide and centred starts at -20.
double TextLayout::paragraphX(const Paragraph& paragraph) const {
    return wordWrap_
               ? 0
               : (boxWidth_ - paragraph.layout.width()) * alignShare(paragraph.layout.align());
}

double TextLayout::bottomOf(const Paragraph& paragraph) const {
    return paragraph.y + paragraph.layout.height();
}

double TextLayout::textWidth() const {
    return paragraphs_.back().widestSoFar;
}

double TextLayout::textHeight() const {
    const Paragraph& last = paragraphs_.back();
    return bottomOf(last) + last.layout.leading();
}

// Throws std::out_of_range for an index past the last line, so callers check the range first.
LineMetrics TextLayout::line(std::size_t index) const {
    const ShownLine& shown = lines_.at(index);
    const Paragraph& paragraph = paragraphs_[paragraphOfLine(index)];
    LineMetrics metrics = shown.metrics(paragraph.layout.leading());
    metrics.x += paragraphX(paragraph);
    metrics.y += paragraph.y;
    metrics.offset += paragraph.firstChar;
    // A line runs up to the next one's start, its paragraph's break included.
    const Paragraph& last = paragraphs_.back();
    // For "ab\ncd" the second line starts at character 3, so the first has length 3 with its
    // break; the last line ends at 3 + 2 = 5 and has length 2.
    const std::size_t end =
        index + 1 < lines_.size() ? lineOffset(index + 1) : last.firstChar + last.layout.length();
    metrics.length = end - metrics.offset;
    return metrics;
}

std::size_t TextLayout::firstLineAtOrBelow(double y) const {
    // A paragraph's first line lies at its top, so the line sought is the first of the first
    // paragraph at or below y, or one of the paragraph above it.
    const auto below =
        std::partition_point(paragraphs_.begin(), paragraphs_.end(),
                             [y](const Paragraph& paragraph) { return paragraph.y < y; });
    const std::size_t end = below == paragraphs_.end() ? lines_.size() : below->firstLine;
    if (below == paragraphs_.begin()) {
        return end;
    }
    const Paragraph& above = *(below - 1);
    for (std::size_t line = above.firstLine; line < end; ++line) {
        if (!(lines_[line].y / kPangoScale + above.y < y)) {
            return line;
        }
    }
    return end;
}

std::optional<std::size_t> TextLayout::charIndexAt(Point p) const {
    auto above =
        std::partition_point(paragraphs_.begin(), paragraphs_.end(),
                             [&p](const Paragraph& paragraph) { return paragraph.y <= p.y; });
    // The point lies above the first paragraph.
    if (above == paragraphs_.begin()) {
        return std::nullopt;
    }
    std::size_t index = static_cast<std::size_t>(above - paragraphs_.begin()) - 1;
    double localY = p.y - paragraphs_[index].y;
    const double height = paragraphs_[index].layout.height();
    if (localY >= height) {
        // A pango layout of several lines splits the leading between two lines, the lower
        // half going to the line below; keep that between paragraphs of one group.
        const ParagraphLayout& upper = paragraphs_[index].layout;
        if (index + 1 == paragraphs_.size() ||
            !sameGroup(upper.align(), upper.leading(), paragraphs_[index + 1].layout.align(),
                       paragraphs_[index + 1].layout.leading())) {
            return std::nullopt;
        }
        // Worked out in whole pango units. A leading of 5 gives 5120 units, half of which is 2.5
        // pixels: a point 2 pixels below the upper text hits its last line, one 3 pixels below
        // hits the next paragraph.
        const int spacing = static_cast<int>(upper.leading() * kPangoScale);
        if (localY - height < (spacing / 2) / kPangoScale) {
            // One pango unit inside the bottom edge, so that the point still falls on the last
            // line.
            localY = height - 1 / kPangoScale;
        } else {
            ++index;
            localY = 0;
        }
    }
    const Paragraph& paragraph = paragraphs_[index];
    const auto found = shaped(index).charIndexAt({p.x - paragraphX(paragraph), localY});
    if (!found) {
        return std::nullopt;
    }
    return paragraph.firstChar + *found;
}

// Gives a half-open range of paragraph indices, empty when none meets the clip. The margin widens
// each paragraph up and down, for ink that reaches beyond its box.
std::pair<std::size_t, std::size_t> TextLayout::paragraphsInClip(cairo_t* cr, double margin) const {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    const auto first = std::partition_point(
        paragraphs_.begin(), paragraphs_.end(),
        [&](const Paragraph& paragraph) { return bottomOf(paragraph) + margin <= top; });
    const auto last = std::partition_point(
        first, paragraphs_.end(),
        [&](const Paragraph& paragraph) { return paragraph.y - margin < bottom; });
    return {static_cast<std::size_t>(first - paragraphs_.begin()),
            static_cast<std::size_t>(last - paragraphs_.begin())};
}

template <typename Draw>
void TextLayout::drawInClip(cairo_t* cr, double margin, Draw&& draw) const {
    const auto [first, last] = paragraphsInClip(cr, inkOverhang_ + margin);
    // Every paragraph of a frame stays shaped for the next one.
    shapedParagraphs_.setCapacity(std::max(shapedParagraphs_.capacity(), 2 * (last - first)));
    for (std::size_t i = first; i < last; ++i) {
        const Paragraph& paragraph = paragraphs_[i];
        cairo_move_to(cr, paragraphX(paragraph), paragraph.y);
        draw(shaped(i));
    }
}

// Every use of a paragraph's pango layout goes through here, which keeps the number held within
// the capacity. The runs must match the stored byte positions at this moment, as a released layout
// is restored from them. A later call may release the layout of the paragraph returned.
const ParagraphLayout& TextLayout::shaped(std::size_t index) const {
    if (const auto released = shapedParagraphs_.use(index)) {
        paragraphs_[*released].layout.releaseLayout();
    }
    const ParagraphLayout& layout = paragraphs_[index].layout;
    if (!layout.holdsLayout()) {
        layout.restore(shownPieces(index));
    }
    return layout;
}

std::size_t TextLayout::heldLayoutCount() const {
    return static_cast<std::size_t>(
        std::count_if(paragraphs_.begin(), paragraphs_.end(),
                      [](const Paragraph& paragraph) { return paragraph.layout.holdsLayout(); }));
}

void TextLayout::paint(cairo_t* cr) const {
    drawInClip(cr, 0, [cr](const ParagraphLayout& layout) { layout.paint(cr); });
}

// Gathers the outlines of all paragraphs in view into one path and strokes it once, so that
// overlapping outlines don't add up in a translucent glow.
void TextLayout::paintGlow(cairo_t* cr, const GlowFilter& glow) const {
    const double spread = std::max(glow.blurX, glow.blurY);
    cairo_save(cr);
    // The current path is not part of what cairo_save keeps, so it is emptied here and again after
    // the stroke, lest outlines leak into or out of the glow.
    cairo_new_path(cr);
    drawInClip(cr, spread, [cr](const ParagraphLayout& layout) { layout.addPath(cr); });
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(1.0, spread));
    // A strength above 1 adds nothing: alpha 0.8 stays 0.8 at strength 2 and becomes 0.4 at
    // strength 0.5.
    cairo_set_source_rgba(cr, ((glow.color >> 16) & 0xFF) / 255.0,
                          ((glow.color >> 8) & 0xFF) / 255.0, (glow.color & 0xFF) / 255.0,
                          std::clamp(glow.alpha * std::min(1.0, glow.strength), 0.0, 1.0));
    SteadyPainter::stroke(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace platform
