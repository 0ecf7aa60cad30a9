#include "platform/display/TextLayout.h"
#include "platform/display/SteadyPainter.h"
#include "platform/display/Utf8.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr double kPangoScale = PANGO_SCALE;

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
    std::vector<TextRun> pieces;
    TextFormat format;
};

// Splits runs at their line breaks. With a format, the runs continue a paragraph of that
// format: their first paragraph holds what they add to it.
std::vector<ParagraphText> splitParagraphs(const std::vector<TextRun>& runs,
                                           const std::optional<TextFormat>& continued) {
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
            paragraphs.push_back({{}, format});
        });
    return paragraphs;
}

// The first paragraph of the runs, as splitParagraphs gives it.
ParagraphText firstParagraph(const std::vector<TextRun>& runs) {
    ParagraphText first;
    bool started = false;
    bool ended = false;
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

bool holdsText(const std::vector<TextRun>& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const TextRun& run) { return !run.text.empty(); });
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
                       std::vector<ParagraphLayout> laidOut)
    : boxWidth_(boxWidth), wordWrap_(wordWrap), shapedParagraphs_(kHeldLayouts) {
    layOut(runs, std::move(laidOut));
}

void TextLayout::layOut(const std::vector<TextRun>& runs, std::vector<ParagraphLayout> laidOut) {
    if (holdsText(runs)) {
        append(runs, std::move(laidOut));
    } else {
        // No text still shows one empty line.
        addParagraph({}, TextFormat{});
    }
}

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
    lastPieces_.clear();
    lastFormat_.reset();
    groupFormat_ = TextFormat{};
    inkOverhang_ = 0;
    shapedParagraphs_ = RecentIndices(kHeldLayouts);
}

void TextLayout::relayOut(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap,
                          std::vector<ParagraphLayout> laidOut) {
    boxWidth_ = boxWidth;
    wordWrap_ = wordWrap;
    layOut(runs, std::move(laidOut));
    recycled_.clear();
}

void TextLayout::append(const std::vector<TextRun>& runs) {
    append(runs, {});
}

void TextLayout::append(const std::vector<TextRun>& runs, std::vector<ParagraphLayout> laidOut) {
    if (!holdsText(runs)) {
        return;
    }
    if (!lastFormat_ && !paragraphs_.empty()) {
        // The first text takes the place of the empty line.
        removeLastParagraph();
    }
    std::vector<ParagraphText> added = splitParagraphs(runs, lastFormat_);
    std::size_t firstChangedLine = lines_.size();
    auto next = added.begin();
    if (lastFormat_) {
        // The runs' text before their first break joins the last paragraph.
        if (!next->pieces.empty()) {
            std::vector<TextRun> pieces = std::move(lastPieces_);
            for (const TextRun& piece : next->pieces) {
                addPiece(pieces, piece.text, piece.format);
            }
            firstChangedLine = paragraphs_.back().firstLine;
            removeLastParagraph();
            addParagraph(pieces, *lastFormat_);
            lastPieces_ = std::move(pieces);
        }
        ++next;
    }
    for (; next != added.end(); ++next) {
        const auto index = static_cast<std::size_t>(next - added.begin());
        addParagraph(next->pieces, next->format,
                     index < laidOut.size() ? &laidOut[index] : nullptr);
        lastPieces_ = std::move(next->pieces);
        lastFormat_ = next->format;
    }
    // A line runs up to the next one's start, so the line above the change may end otherwise.
    setLineLengthsFrom(firstChangedLine > 0 ? firstChangedLine - 1 : 0);
}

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
        ++chars;
    }
    // Heights count up from the bottom of the last line. A pixel of slack and two lines more
    // than asked keep this short of the cut that the laid-out text then gets.
    const std::size_t wanted = linesAbove + 2;
    std::size_t counted = 0;
    double bottom = 0;
    LastLines last;
    for (std::size_t i = paragraphs.size() - 1; i > 0; --i) {
        last.laidOut.emplace_back(paragraphs[i].pieces, paragraphs[i].format, boxWidth, wordWrap);
        const ParagraphLayout& layout = last.laidOut.back();
        if (i + 1 < paragraphs.size()) {
            bottom += layout.leading();
        }
        const double top = bottom + layout.height();
        const std::vector<LineMetrics> lines = layout.lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (top - line->y > room + 1 && ++counted >= wanted) {
                last.chars = starts[i];
                std::reverse(last.laidOut.begin(), last.laidOut.end());
                return last;
            }
        }
        bottom = top;
    }
    return {};
}

void TextLayout::setLineLengthsFrom(std::size_t firstLine) {
    const Paragraph& last = paragraphs_.back();
    const std::size_t total = last.firstChar + last.layout.length();
    for (std::size_t i = firstLine; i < lines_.size(); ++i) {
        const std::size_t end = i + 1 < lines_.size() ? lines_[i + 1].metrics.offset : total;
        lines_[i].metrics.length = end - lines_[i].metrics.offset;
    }
}

bool TextLayout::eraseFront(std::size_t chars, const std::vector<TextRun>& remaining) {
    if (chars == 0 || !lastFormat_) {
        return chars == 0;
    }
    const auto after = std::partition_point(
        paragraphs_.begin(), paragraphs_.end(),
        [chars](const Paragraph& paragraph) { return paragraph.firstChar <= chars; });
    const std::size_t cutIn = static_cast<std::size_t>(after - paragraphs_.begin()) - 1;
    const bool cutAtStart = paragraphs_[cutIn].firstChar == chars;
    const std::size_t firstKept = cutAtStart ? cutIn : cutIn + 1;
    // The new first paragraph starts its group: the paragraphs of that group that stay must
    // have been laid out with its format.
    const ParagraphText rest = firstParagraph(remaining);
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
    if (!cutAtStart) {
        keepRestOf(cutIn, chars, rest.pieces, rest.format);
        if (cutIn + 1 == paragraphs_.size()) {
            lastPieces_ = rest.pieces;
            lastFormat_ = rest.format;
            groupFormat_ = rest.format;
        }
    }
    shapedParagraphs_.dropBelow(cutIn);
    lines_.erase(lines_.begin(),
                 lines_.begin() + static_cast<std::ptrdiff_t>(paragraphs_[cutIn].firstLine));
    paragraphs_.erase(paragraphs_.begin(),
                      paragraphs_.begin() + static_cast<std::ptrdiff_t>(cutIn));
    restack();
    if (!cutAtStart) {
        shaped(0);
    }
    return true;
}

void TextLayout::keepRestOf(std::size_t index, std::size_t chars,
                            const std::vector<TextRun>& pieces, const TextFormat& format) {
    Paragraph& cut = paragraphs_[index];
    const auto lines = lines_.begin() + static_cast<std::ptrdiff_t>(cut.firstLine);
    const auto linesEnd = lines + static_cast<std::ptrdiff_t>(cut.lineCount);
    const auto firstStaying = std::partition_point(
        lines, linesEnd, [chars](const Line& line) { return line.metrics.offset < chars; });
    const auto linesAbove = static_cast<std::size_t>(firstStaying - lines);
    // Cut at the start of a display line, the layout stays, less the lines above; its top and
    // first character become those of its first line that stays.
    if (firstStaying != linesEnd && firstStaying->metrics.offset == chars &&
        laysOutAlike(*cut.group, format) && cut.layout.dropLeadingLines(linesAbove)) {
        cut.y = firstStaying->metrics.y;
        cut.firstChar = chars;
        cut.lineCount -= linesAbove;
        lines_.erase(lines, firstStaying);
    } else {
        cut.layout = ParagraphLayout(pieces, format, boxWidth_, wordWrap_);
        cut.y = 0;
        cut.firstChar = 0;
        std::vector<Line> laidOut;
        for (const LineMetrics& metrics : cut.layout.lines()) {
            laidOut.push_back({metrics, index});
        }
        cut.lineCount = laidOut.size();
        lines_.insert(lines_.erase(lines, linesEnd), laidOut.begin(), laidOut.end());
    }
    cut.group = format;
}

void TextLayout::restack() {
    // Each paragraph's lines move with it, from where it stood to its place below the one above.
    double y = 0;
    std::size_t firstChar = 0;
    std::size_t firstLine = 0;
    double widest = 0;
    inkOverhang_ = 0;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        Paragraph& paragraph = paragraphs_[i];
        const double dy = y - paragraph.y;
        const std::size_t oldFirstChar = paragraph.firstChar;
        for (std::size_t l = firstLine; l < firstLine + paragraph.lineCount; ++l) {
            LineMetrics& metrics = lines_[l].metrics;
            metrics.y += dy;
            metrics.offset = metrics.offset - oldFirstChar + firstChar;
            lines_[l].paragraph = i;
        }
        paragraph.y = y;
        paragraph.firstChar = firstChar;
        paragraph.firstLine = firstLine;
        widest = std::max(widest, paragraph.layout.width());
        paragraph.widestSoFar = widest;
        inkOverhang_ = std::max(inkOverhang_, paragraph.layout.inkOverhang());
        y = bottomOf(paragraph) + paragraph.layout.leading();
        firstChar += paragraph.layout.length() + 1;
        firstLine += paragraph.lineCount;
    }
    setLineLengthsFrom(0);
}

void TextLayout::removeLastParagraph() {
    const std::size_t index = paragraphs_.size() - 1;
    shapedParagraphs_.forget(index);
    lines_.resize(paragraphs_.back().firstLine);
    paragraphs_.pop_back();
}

void TextLayout::addParagraph(const std::vector<TextRun>& pieces, const TextFormat& format,
                              ParagraphLayout* laidOut) {
    // Paragraphs of one alignment and leading size their empty lines by the group's first.
    if (paragraphs_.empty() ||
        !sameGroup(format.align, format.leading, groupFormat_.align, groupFormat_.leading)) {
        groupFormat_ = format;
    }
    Paragraph paragraph{laidOut != nullptr && laysOutAsGroup(*laidOut, groupFormat_)
                            ? std::move(*laidOut)
                            : ParagraphLayout(pieces, groupFormat_, boxWidth_, wordWrap_,
                                              recycled_.empty() ? nullptr : &recycled_.back()),
                        0,
                        0,
                        0,
                        0,
                        0,
                        groupFormat_};
    if (!paragraphs_.empty()) {
        const Paragraph& above = paragraphs_.back();
        paragraph.y = bottomOf(above) + above.layout.leading();
        paragraph.firstChar = above.firstChar + above.layout.length() + 1;
        paragraph.widestSoFar = above.widestSoFar;
    }
    paragraph.firstLine = lines_.size();
    for (LineMetrics metrics : paragraph.layout.lines()) {
        metrics.y += paragraph.y;
        metrics.offset += paragraph.firstChar;
        paragraph.widestSoFar = std::max(paragraph.widestSoFar, metrics.width);
        lines_.push_back({metrics, paragraphs_.size()});
        ++paragraph.lineCount;
    }
    inkOverhang_ = std::max(inkOverhang_, paragraph.layout.inkOverhang());
    paragraphs_.push_back(std::move(paragraph));
    if (!recycled_.empty() && !recycled_.back().holdsLayout()) {
        recycled_.pop_back();
    }
    shaped(paragraphs_.size() - 1);
}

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

LineMetrics TextLayout::line(std::size_t index) const {
    const Line& line = lines_.at(index);
    LineMetrics metrics = line.metrics;
    metrics.x += paragraphX(paragraphs_[line.paragraph]);
    return metrics;
}

std::size_t TextLayout::firstLineAtOrBelow(double y) const {
    return static_cast<std::size_t>(
        std::partition_point(lines_.begin(), lines_.end(),
                             [y](const Line& line) { return line.metrics.y < y; }) -
        lines_.begin());
}

std::optional<std::size_t> TextLayout::charIndexAt(Point p) const {
    auto above =
        std::partition_point(paragraphs_.begin(), paragraphs_.end(),
                             [&p](const Paragraph& paragraph) { return paragraph.y <= p.y; });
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
        const int spacing = static_cast<int>(upper.leading() * kPangoScale);
        if (localY - height < (spacing / 2) / kPangoScale) {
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

const ParagraphLayout& TextLayout::shaped(std::size_t index) const {
    if (const auto released = shapedParagraphs_.use(index)) {
        paragraphs_[*released].layout.releaseLayout();
    }
    return paragraphs_[index].layout;
}

std::size_t TextLayout::heldLayoutCount() const {
    return static_cast<std::size_t>(
        std::count_if(paragraphs_.begin(), paragraphs_.end(),
                      [](const Paragraph& paragraph) { return paragraph.layout.holdsLayout(); }));
}

void TextLayout::paint(cairo_t* cr) const {
    drawInClip(cr, 0, [cr](const ParagraphLayout& layout) { layout.paint(cr); });
}

void TextLayout::paintGlow(cairo_t* cr, const GlowFilter& glow) const {
    const double spread = std::max(glow.blurX, glow.blurY);
    cairo_save(cr);
    cairo_new_path(cr);
    drawInClip(cr, spread, [cr](const ParagraphLayout& layout) { layout.addPath(cr); });
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(1.0, spread));
    cairo_set_source_rgba(cr, ((glow.color >> 16) & 0xFF) / 255.0,
                          ((glow.color >> 8) & 0xFF) / 255.0, (glow.color & 0xFF) / 255.0,
                          std::clamp(glow.alpha * std::min(1.0, glow.strength), 0.0, 1.0));
    SteadyPainter::stroke(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace platform
