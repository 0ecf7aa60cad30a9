/*
 * Keeps a text as formatted runs and puts off its layout until it is needed. Edits change runs_
 * and end in refit(), which marks the field unsettled; settleNow() later trims a log, sizes the
 * box and places the scroll, in that order. Whole edits go through contentChanged() and are laid
 * out afresh, while appends keep the layout and only note in pendingFrom_ where the new tail
 * begins, for layout() to add. Readers call settle() before they use sizes, lines or scroll.
 * Character counts are of decoded characters, while positions inside a run are in bytes.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/display/HtmlTextParser.h"
#include "platform/display/HtmlTextWriter.h"
#include "platform/display/LineBreaks.h"
#include "platform/display/Stage.h"
#include "platform/display/SteadyPainter.h"
#include "platform/display/Utf8.h"

namespace platform {

namespace {

constexpr char32_t kPasswordChar = U'*';
// Paragraphs a log takes unread before it settles, so that a log nobody looks at stays small.
constexpr std::size_t kMostUnreadLogParagraphs = 1024;

// The bottom of a line's glyphs, without the leading below them.
double lineBottom(const LineMetrics& line) {
    return line.y + line.height - line.leading;
}

void setSourceRgb(cairo_t* cr, uint32_t color) {
    cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         (color & 0xFF) / 255.0);
}

// Splits runs so that a run boundary falls at charIndex; returns the index of the first run
// at or after it.
std::size_t splitAt(std::vector<TextRun>& runs, std::size_t charIndex) {
    // With runs "abc" and "de", index 4 cuts "de" into "d" and "e" and returns 2; index 3 is
    // already a boundary and returns 1 with nothing cut. An index past the text gives runs.size().
    std::size_t seen = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::size_t length = Utf8::length(runs[i].text);
        if (charIndex == seen) {
            return i;
        }
        if (charIndex < seen + length) {
            const std::size_t cut = Utf8::byteOffset(runs[i].text, charIndex - seen);
            TextRun tail{runs[i].text.substr(cut), runs[i].format};
            runs[i].text.resize(cut);
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        seen += length;
    }
    return runs.size();
}

}  // namespace

TextField::TextField() {
    tapListener_ = addTouchListener(TouchType::Tap,
                                    [this](TouchEvent& event) { handleTap(event.localPoint()); });
}

TextField::~TextField() {
    // The alive token still holds here, so setFocus() sees this field as the old focus and raises
    // focus-out on it before it goes.
    if (focusStage_ != nullptr && focusStage_->focus() == this) {
        focusStage_->setFocus(nullptr);
    }
}

std::size_t TextField::length() const {
    settle();
    return length_;
}

const std::vector<TextRun>& TextField::runs() const {
    settle();
    return runs_;
}

std::string TextField::text() const {
    settle();
    std::string out;
    for (const TextRun& run : runs_) {
        out += run.text;
    }
    return out;
}

void TextField::setText(std::string_view text) {
    std::string normalized = LineBreaks::normalize(text);
    // Screens set their labels again on every refresh: the same text keeps its layout.
    const bool unchanged = normalized.empty()
                               ? runs_.empty()
                               : runs_.size() == 1 && runs_.front().text == normalized &&
                                     *runs_.front().format == defaultFormat_;
    // Text that came out as several runs, or as one run in another format, never matches here and
    // is rebuilt in the default format.
    if (unchanged) {
        return;
    }
    runs_.clear();
    if (!normalized.empty()) {
        runs_.push_back({std::move(normalized), defaultFormat_});
    }
    contentChanged();
}

std::string TextField::htmlText() const {
    settle();
    return HtmlTextWriter::write(runs_);
}

void TextField::setHtmlText(std::string_view html) {
    runs_ = HtmlTextParser::parse(html, defaultFormat_, multiline_);
    contentChanged();
}

void TextField::appendText(std::string_view text) {
    // Appended plain text carries on in the format of the last run, or in the default one when
    // there is none.
    appendRuns({TextRun{LineBreaks::normalize(text), endFormat()}});
}

void TextField::appendHtmlText(std::string_view html) {
    appendRuns(runs_.empty() ? HtmlTextParser::parse(html, defaultFormat_, multiline_)
                             : HtmlTextParser::parseAppended(html, defaultFormat_, multiline_));
}

void TextField::appendHtmlText(const ParsedHtml& html) {
    appendRuns(html.runs(defaultFormat_, multiline_, !runs_.empty()));
}

// Adds to the end without contentChanged(), so paragraphs already laid out are kept. It therefore
// has to do by itself what normalizeRuns() does elsewhere: drop empty runs, merge equal neighbours
// and keep length_ right.
void TextField::appendRuns(std::vector<TextRun> runs) {
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    if (runs.empty()) {
        return;
    }
    // Only the first append since the last layout sets the mark; later ones lie behind it. The
    // mark is the end of the last run, not the start of a new one, because the text may be merged
    // into that run: with "ab" as run 0 the mark is {0, 2}, and after "cd" joins it the unlaid
    // part is "cd".
    if (layout_ && !pendingFrom_) {
        pendingFrom_ =
            runs_.empty() ? RunPosition{} : RunPosition{runs_.size() - 1, runs_.back().text.size()};
    }
    // A log holds a run or two a line: grown by a quarter rather than doubled, its runs leave at
    // most a fifth of their room unused, and still move only once in a quarter of their number.
    if (runs_.capacity() < runs_.size() + runs.size()) {
        // With 400 runs held and 2 coming, room is made for 400 + 2 + 100 = 502.
        runs_.reserve(runs_.size() + runs.size() + runs_.size() / 4);
    }
    for (TextRun& run : runs) {
        length_ += Utf8::length(run.text);
        pendingBreaks_ +=
            static_cast<std::size_t>(std::count(run.text.begin(), run.text.end(), '\n'));
        if (!runs_.empty() && runs_.back().format == run.format) {
            runs_.back().text += run.text;
        } else {
            runs_.push_back(std::move(run));
        }
    }
    // A log jumps back to its end on an append, even if it was scrolled away. The trimming itself
    // waits for settleNow().
    if (logLinesAbove_) {
        followEnd_ = true;
        trimPending_ = true;
    }
    refit();
    if (logLinesAbove_ && pendingBreaks_ > kMostUnreadLogParagraphs) {
        settleNow();
    }
}

std::vector<TextRun> TextField::runsFrom(RunPosition start) const {
    std::vector<TextRun> tail;
    for (std::size_t i = start.run; i < runs_.size(); ++i) {
        // Only the first run is cut, at a byte offset; its piece is empty when the append began a
        // run of its own.
        const std::size_t skip = i == start.run ? start.byte : 0;
        tail.push_back({runs_[i].text.substr(skip), runs_[i].format});
    }
    return tail;
}

void TextField::replaceText(std::size_t begin, std::size_t end, std::string_view text) {
    settle();
    const std::size_t total = length_;
    // Out-of-range positions are pulled in, and end never lies before begin: for 5 characters,
    // begin 7 and end 3 both become 5, which inserts at the end.
    begin = std::min(begin, total);
    end = std::clamp(end, begin, total);
    // Dropping the oldest text of a log keeps the layouts of the paragraphs that stay.
    if (begin == 0 && end > 0 && end < total && text.empty() && layout_ && !password_) {
        dropFront(end);
        refit();
        return;
    }
    // The split at begin comes first: the one at end can only insert runs after index first, so
    // first stays valid.
    const std::size_t first = splitAt(runs_, begin);
    const std::size_t last = splitAt(runs_, end);
    // New text takes the format of the first run it replaces; a pure insertion takes that of the
    // text before it, or at the very start that of the text after it. The format is copied out
    // before the erase below removes the run.
    TextFormat format = defaultFormat_;
    if (first < runs_.size() && first < last) {
        format = runs_[first].format;
    } else if (first > 0) {
        format = runs_[first - 1].format;
    } else if (first < runs_.size()) {
        format = runs_[first].format;
    }
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first),
                runs_.begin() + static_cast<std::ptrdiff_t>(last));
    std::string normalized = LineBreaks::normalize(text);
    if (!normalized.empty()) {
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first),
                     TextRun{std::move(normalized), format});
    }
    contentChanged();
}

// Any pending append has to be laid out before runs leave the front, since pendingFrom_ refers to
// runs by index. The call also makes sure that layout_ exists for eraseFront().
void TextField::dropFront(std::size_t chars) {
    // What stays of runs that were merged stays merged.
    layout();
    runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(splitAt(runs_, chars)));
    length_ -= chars;
    // A layout that could not drop the characters is thrown away, and layout() builds one from the
    // remaining runs.
    if (!layout_->eraseFront(chars)) {
        layout_.reset();
    }
}

std::string TextField::displayedText() const {
    settle();
    if (!password_) {
        return text();
    }
    // One star stands for each character, so character indices in the shown text and in text()
    // agree.
    return Utf8::encode(std::vector<char32_t>(length_, kPasswordChar));
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    if (!(format == defaultFormat_)) {
        defaultFormat_ = format;
        // Existing runs carry formats of their own, so a new default changes what is laid out only
        // while the field is empty.
        if (runs_.empty()) {
            contentChanged();
        }
    }
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    settle();
    const std::size_t total = length_;
    begin = std::min(begin, total);
    end = std::clamp(end, begin, total);
    const std::size_t first = splitAt(runs_, begin);
    const std::size_t last = splitAt(runs_, end);
    // The splits leave run boundaries exactly at both ends of the range; contentChanged() merges
    // neighbours that end up with equal formats.
    for (std::size_t i = first; i < last; ++i) {
        runs_[i].format = format;
    }
    contentChanged();
}

void TextField::setWidth(double width) {
    // NaN and infinite widths become 0, as negative ones do.
    width = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    assignLayout(boxWidth_, width);
}

void TextField::setHeight(double height) {
    height = std::isfinite(height) ? std::max(0.0, height) : 0.0;
    if (height != boxHeight_) {
        boxHeight_ = height;
        // The height does not move any line, so the layout is kept and only sizing and scroll are
        // worked out again.
        refit();
    }
}

void TextField::setMultiline(bool on) {
    // No new layout is needed: the flag is read when HTML is parsed and when text is typed, so
    // text already held stays as it is.
    multiline_ = on;
}

void TextField::setWordWrap(bool on) {
    assignLayout(wordWrap_, on);
}

void TextField::setAutoSize(AutoSize mode) {
    assignLayout(autoSize_, mode);
}

void TextField::setBorder(bool on) {
    assignVisibly(border_, on);
}

void TextField::setBorderColor(uint32_t rgb) {
    assignVisibly(borderColor_, rgb);
}

void TextField::setBackground(bool on) {
    assignVisibly(background_, on);
}

void TextField::setBackgroundColor(uint32_t rgb) {
    assignVisibly(backgroundColor_, rgb);
}

void TextField::setGlow(std::optional<GlowFilter> glow) {
    assignVisibly(glow_, glow);
}

void TextField::setRestrict(std::optional<std::string> pattern) {
    restrictPattern_ = std::move(pattern);
    // The old restriction goes first, so that passing no pattern leaves typing unrestricted.
    restriction_.reset();
    if (restrictPattern_) {
        restriction_.emplace(*restrictPattern_);
    }
}

void TextField::setDisplayAsPassword(bool on) {
    assignLayout(password_, on);
}

// Lays out all runs in the box less a gutter on both sides, handing on paragraphs that are already
// laid out. A spare layout left by contentChanged() is reused and moved out, which leaves
// spareLayout_ empty.
std::unique_ptr<TextLayout> TextField::makeLayout(std::vector<ParagraphLayout> laidOut) const {
    const double width = boxWidth_ - 2 * kGutter;
    if (!spareLayout_) {
        return std::make_unique<TextLayout>(runs_, width, wordWrap_, password_, std::move(laidOut));
    }
    spareLayout_->relayOut(runs_, width, wordWrap_, password_, std::move(laidOut));
    return std::move(spareLayout_);
}

// Brings the layout up to date with runs_: a missing one is built from all runs, an existing one
// gets just the tail from pendingFrom_. Either way nothing is pending afterwards.
const TextLayout& TextField::layout() const {
    if (!layout_) {
        layout_ = makeLayout();
    } else if (pendingFrom_) {
        layout_->append(runsFrom(*pendingFrom_));
    }
    pendingFrom_.reset();
    return *layout_;
}

const TextFormat& TextField::endFormat() const {
    return runs_.empty() ? defaultFormat_ : *runs_.back().format;
}

// For edits anywhere in the text. The old layout is emptied and kept as the spare for
// makeLayout(), and the pending mark is dropped because it may no longer fit the changed runs.
void TextField::contentChanged() {
    normalizeRuns();
    if (layout_) {
        layout_->clear();
        spareLayout_ = std::move(layout_);
    }
    pendingFrom_.reset();
    refit();
}

void TextField::refit() {
    unsettled_ = true;
    // An auto-sized field without wrapping settles at once, as that can move its x as well as
    // change its width. Otherwise the work waits, so many edits in a row cost one settling.
    if (autoSize_ != AutoSize::None && !wordWrap_) {
        settleNow();
    }
    invalidate();
}

void TextField::settleNow() {
    if (!unsettled_) {
        return;
    }
    // The flag goes down before the work starts, because maxScrollV() below calls settle() itself.
    unsettled_ = false;
    if (trimPending_) {
        trimLog();
    }
    // The box has to be sized before the scroll is placed, since maxScrollV() depends on its
    // height.
    applyAutoSize();
    const std::size_t last = maxScrollV();
    scrollV_ = followEnd_ ? last : std::clamp<std::size_t>(scrollV_, 1, last);
    pendingBreaks_ = 0;
}

void TextField::keepAsLog(std::size_t linesAbove) {
    // Nothing is trimmed here; the limit takes effect with the next append, which sets
    // trimPending_.
    logLinesAbove_ = linesAbove;
}

void TextField::trimLog() {
    trimPending_ = false;
    // The limit is set whenever trimPending_ is. With 50 lines to keep above, the early cut below
    // needs more than 2 * 51 = 102 unread breaks; with fewer, only the cut at the end applies.
    const std::size_t linesAbove = *logLinesAbove_;
    // Many lines appended unread: those far enough above the end go before being laid out.
    if ((pendingFrom_ || !layout_) && pendingBreaks_ > 2 * (linesAbove + 1)) {
        // Without a layout there is no mark, and the whole text counts as appended.
        const std::vector<TextRun> appended = runsFrom(pendingFrom_.value_or(RunPosition{}));
        TextLayout::LastLines last = TextLayout::lastLines(appended, boxWidth_ - 2 * kGutter,
                                                           wordWrap_, visibleRoom(), linesAbove);
        const std::size_t unread = last.chars;
        if (unread > 0) {
            std::size_t appendedLength = 0;
            for (const TextRun& run : appended) {
                appendedLength += Utf8::length(run.text);
            }
            // Everything before the appended part goes, and the unread characters at its start: of
            // 1000 characters with 300 appended and 200 of those unread, 1000 - 300 + 200 = 900 go
            // and 100 stay.
            const std::size_t chars = length_ - appendedLength + unread;
            runs_.erase(runs_.begin(),
                        runs_.begin() + static_cast<std::ptrdiff_t>(splitAt(runs_, chars)));
            length_ -= chars;
            // The paragraphs that stay were laid out just now, unless they show as stars.
            layout_ =
                makeLayout(password_ ? std::vector<ParagraphLayout>{} : std::move(last.laidOut));
            pendingFrom_.reset();
        }
    }
    // The first visible line when scrolled to the end counts the lines above the window.
    const std::size_t firstVisible = maxScrollV();
    // Lines count from 1 here, so firstVisible - 1 lines lie above the window. At 61 with 50 to
    // keep, the first 61 - 50 - 1 = 10 lines are dropped.
    if (firstVisible > linesAbove + 1) {
        std::size_t chars = 0;
        for (std::size_t line = 0; line < firstVisible - linesAbove - 1; ++line) {
            chars += layout_->line(line).length;
        }
        dropFront(chars);
    }
}

// Restores what the other methods count on: no empty runs, no equal formats side by side, and
// length_ matching the text.
void TextField::normalizeRuns() {
    std::vector<TextRun> merged;
    length_ = 0;
    for (TextRun& run : runs_) {
        if (run.text.empty()) {
            continue;
        }
        length_ += Utf8::length(run.text);
        if (!merged.empty() && merged.back().format == run.format) {
            merged.back().text += run.text;
        } else {
            merged.push_back(std::move(run));
        }
    }
    runs_ = std::move(merged);
}

void TextField::applyAutoSize() {
    if (autoSize_ == AutoSize::None) {
        return;
    }
    if (!wordWrap_) {
        const double width = layout().textWidth() + 2 * kGutter;
        // The share of the width change that moves x. When the box shrinks from 100 to 60, a
        // centred field moves right by 20 and a right-aligned one by 40, so its centre or right
        // edge stays; otherwise the left edge stays.
        const double share = autoSize_ == AutoSize::Center  ? 0.5
                             : autoSize_ == AutoSize::Right ? 1.0
                                                            : 0.0;
        if (width != boxWidth_) {
            setX(x() + (boxWidth_ - width) * share);
            boxWidth_ = width;
            // Lines that do not wrap break at the same places in any width, so the layout is told
            // the new width instead of being rebuilt.
            layout_->setUnwrappedBoxWidth(boxWidth_ - 2 * kGutter);
        }
    }
    boxHeight_ = layout().textHeight() + 2 * kGutter;
}

double TextField::boxWidth() const {
    settle();
    return boxWidth_;
}

double TextField::boxHeight() const {
    settle();
    return boxHeight_;
}

double TextField::textWidth() const {
    settle();
    return layout().textWidth();
}

double TextField::textHeight() const {
    settle();
    return layout().textHeight();
}

std::size_t TextField::numLines() const {
    settle();
    return layout().lineCount();
}

LineMetrics TextField::getLineMetrics(std::size_t line) const {
    settle();
    const TextLayout& laidOut = layout();
    return line < laidOut.lineCount() ? laidOut.line(line) : LineMetrics{};
}

std::string TextField::getLineText(std::size_t line) const {
    settle();
    const LineMetrics metrics = getLineMetrics(line);
    const std::string all = text();
    // Line metrics count characters, while substr() needs bytes of UTF-8.
    const std::size_t begin = Utf8::byteOffset(all, metrics.offset);
    const std::size_t end = Utf8::byteOffset(all, metrics.offset + metrics.length);
    return all.substr(begin, end - begin);
}

std::optional<std::size_t> TextField::getCharIndexAtPoint(double x, double y) const {
    settle();
    // Turns a point of the box into one of the layout: the gutter comes off, and the height
    // scrolled out above is added.
    return layout().charIndexAt({x - kGutter, y - kGutter + scrollOffset()});
}

double TextField::scrollOffset() const {
    const TextLayout& laidOut = layout();
    if (scrollV_ <= 1 || laidOut.lineCount() == 0) {
        return 0;
    }
    // scrollV_ counts from 1 and layout lines from 0, so a scroll of 3 gives the top of line(2).
    return laidOut.line(std::min(scrollV_, laidOut.lineCount()) - 1).y;
}

std::size_t TextField::visibleLinesFrom(std::size_t firstLine) const {
    const TextLayout& laidOut = layout();
    if (firstLine == 0 || firstLine > laidOut.lineCount()) {
        return 0;
    }
    const double top = laidOut.line(firstLine - 1).y;
    std::size_t count = 0;
    for (std::size_t i = firstLine - 1; i < laidOut.lineCount(); ++i) {
        // The count check lets the first line through even if it is taller than the window. With
        // 20-pixel lines without leading and room for 50.5, the bottoms 20 and 40 fit, 60 does
        // not, and the count is 2.
        if (lineBottom(laidOut.line(i)) - top > visibleRoom() && count > 0) {
            break;
        }
        ++count;
    }
    return count;
}

std::size_t TextField::scrollV() const {
    settle();
    return scrollV_;
}

void TextField::setScrollV(std::size_t line) {
    settle();
    // Scrolling by hand stops a log from following its end, even when the line asked for is the
    // last; the next append to a log starts it again.
    followEnd_ = false;
    line = std::clamp<std::size_t>(line, 1, maxScrollV());
    assignVisibly(scrollV_, line);
}

std::size_t TextField::maxScrollV() const {
    settle();
    // The first line whose page reaches the last line; the first line of a page always shows.
    const TextLayout& laidOut = layout();
    const std::size_t lines = laidOut.lineCount();
    const double lastBottom = lineBottom(laidOut.line(lines - 1));
    return std::clamp<std::size_t>(laidOut.firstLineAtOrBelow(lastBottom - visibleRoom()) + 1, 1,
                                   lines);
}

double TextField::visibleRoom() const {
    // Half a pixel spares a line that only its rounding would push out.
    return boxHeight_ - 2 * kGutter + 0.5;
}

std::size_t TextField::bottomScrollV() const {
    settle();
    return scrollV_ + visibleLinesFrom(scrollV_) - 1;
}

void TextField::handleTap(Point local) {
    const auto index = getCharIndexAtPoint(local.x, local.y);
    if (!index) {
        return;
    }
    // Walks the runs until the running total passes the index, so a character on a boundary
    // belongs to the run that starts there.
    std::size_t seen = 0;
    for (const TextRun& run : runs_) {
        seen += Utf8::length(run.text);
        if (*index < seen) {
            if (!run.format->url.empty()) {
                // The address is copied because a handler may change the text and with it the run.
                const std::string href = run.format->url;
                link_.emit(href);
            }
            return;
        }
    }
}

void TextField::typeText(std::string_view utf8) {
    if (type_ != Type::Input) {
        return;
    }
    // A limit of 0 means none. The min() keeps the unsigned subtraction from wrapping when the
    // text is already longer: limit 5 and length 8 give 5 - 5 = 0.
    std::size_t room =
        maxChars_ == 0 ? static_cast<std::size_t>(-1) : maxChars_ - std::min(maxChars_, length_);
    std::vector<char32_t> accepted;
    for (char32_t c : Utf8::decode(LineBreaks::normalize(utf8))) {
        if (room == 0) {
            break;
        }
        const bool lineBreak = c == U'\n';
        // A line break passes only in a multiline field and is not held against the restriction;
        // other control characters are dropped. Characters skipped here use up no room.
        if (lineBreak ? !multiline_ : (c < 0x20 || c == 0x7F)) {
            continue;
        }
        if (!lineBreak && restriction_ && !restriction_->allows(c)) {
            continue;
        }
        accepted.push_back(c);
        --room;
    }
    if (accepted.empty()) {
        return;
    }
    // Typing adds at the end of the text; there is no caret position to insert at.
    appendRuns({TextRun{Utf8::encode(accepted), endFormat()}});
    // Scrolls to the end so that what was typed is in view, before listeners hear of the change.
    scrollV_ = maxScrollV();
    dispatchEvent(kChangeEvent);
}

void TextField::typeBackspace() {
    if (type_ != Type::Input || runs_.empty()) {
        return;
    }
    // Runs held are not empty, so total is at least 1 here. One decoded character is taken off the
    // end.
    const std::size_t total = length_;
    replaceText(total - 1, total, "");
    dispatchEvent(kChangeEvent);
}

void TextField::typeEnter() {
    // typeText() raises the change event, whose listeners may destroy this field, so the token is
    // checked before the enter event.
    auto alive = aliveToken();
    if (multiline_) {
        typeText("\n");
    }
    if (!alive.expired()) {
        dispatchEvent(kEnterEvent);
    }
}

bool TextField::hasFocus() const {
    // The stage has the last word: the back pointer alone does not prove focus.
    return focusStage_ != nullptr && focusStage_->focus() == this;
}

void TextField::onHidden() {
    if (hasFocus()) {
        focusStage_->setFocus(nullptr);
    }
}

void TextField::paintContent(cairo_t* cr) const {
    // Box size and scroll may still be waiting from the last edit, and everything below is placed
    // by them.
    settle();
    if (background_) {
        setSourceRgb(cr, backgroundColor_);
        SteadyPainter::fillRectangle(cr, 0, 0, boxWidth_, boxHeight_);
    }
    if (border_) {
        setSourceRgb(cr, borderColor_);
        cairo_set_line_width(cr, 1);
        // The half-pixel inset keeps the 1-wide line inside the box: for a width of 100 the path
        // runs from 0.5 to 99.5 and the ink from 0 to 100.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
        SteadyPainter::stroke(cr);
        // The stroke keeps its path, which would otherwise remain in the context for later
        // drawing.
        cairo_new_path(cr);
    }
    cairo_save(cr);
    // Clips before the translation, so the clip stays on the box while the text scrolls under it.
    SteadyPainter::clipRectangle(cr, 0, 0, boxWidth_, boxHeight_);
    cairo_translate(cr, kGutter, kGutter - scrollOffset());
    const TextLayout& laidOut = layout();
    // The glow goes first so that the glyphs lie over it.
    if (glow_) {
        laidOut.paintGlow(cr, *glow_);
    }
    laidOut.paint(cr);
    // The caret is a bar one unit wide after the last line's text, in the last run's colour, as
    // typing goes on from there. It is as high as the glyphs, without the leading.
    if (hasFocus() && laidOut.lineCount() > 0) {
        const LineMetrics& last = laidOut.line(laidOut.lineCount() - 1);
        setSourceRgb(cr, runs_.empty() ? defaultFormat_.color : runs_.back().format->color);
        SteadyPainter::fillRectangle(cr, last.x + last.width, last.y, 1,
                                     last.height - last.leading);
    }
    cairo_restore(cr);
}

}  // namespace platform
