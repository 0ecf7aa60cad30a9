#include "platform/display/ParagraphLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/display/Utf8.h"

namespace platform {

namespace {

constexpr double kPangoScale = PANGO_SCALE;
// Far beyond any screen's need, and well inside pango's integer units.
constexpr double kMaxFontSize = 1000;

// One pango context for the process, measuring in design pixels: no hinting, so a layout
// measures the same whatever scale it is later drawn at. It uses the default font map, the one
// the painted art's labels use too: a font map of its own would open every font file a second
// time and read the same tables into memory again.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(created, FALSE);
        return created;
    }();
    return context;
}

PangoFontDescription* describe(const TextFormat& format) {
    PangoFontDescription* description = pango_font_description_new();
    const std::string families = format.font == TextFormat::kDefaultFont
                                     ? format.font
                                     : format.font + "," + TextFormat::kDefaultFont;
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_absolute_size(
        description,
        std::clamp(std::isfinite(format.size) ? format.size : 12.0, 1.0, kMaxFontSize) *
            kPangoScale);
    pango_font_description_set_weight(description,
                                      format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

guint16 channel(uint32_t color, int shift) {
    return static_cast<guint16>(((color >> shift) & 0xFF) * 257);
}

void addAttributes(PangoAttrList* list, const TextFormat& format, std::size_t begin,
                   std::size_t end) {
    auto place = [list, begin, end](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(begin);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    PangoFontDescription* description = describe(format);
    place(pango_attr_font_desc_new(description));
    pango_font_description_free(description);
    place(pango_attr_foreground_new(channel(format.color, 16), channel(format.color, 8),
                                    channel(format.color, 0)));
    if (format.underline) {
        place(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
}

PangoAlignment pangoAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

// The text as pango can take it: valid UTF-8 with no NUL, which would end it early, holding
// the same characters as the field counts, so that line offsets and tapped indices agree;
// at most room characters of it.
std::string displayable(std::string_view text, std::size_t room) {
    std::vector<char32_t> chars = Utf8::decode(text.substr(0, Utf8::byteOffset(text, room)));
    std::replace(chars.begin(), chars.end(), U'\0', Utf8::kReplacement);
    return Utf8::encode(chars);
}

// A rectangle covering both; an empty one covers nothing.
void unite(PangoRectangle& into, const PangoRectangle& other) {
    if (other.width <= 0 || other.height <= 0) {
        return;
    }
    if (into.width <= 0 || into.height <= 0) {
        into = other;
        return;
    }
    const int left = std::min(into.x, other.x);
    const int top = std::min(into.y, other.y);
    into.width = std::max(into.x + into.width, other.x + other.width) - left;
    into.height = std::max(into.y + into.height, other.y + other.height) - top;
    into.x = left;
    into.y = top;
}

}  // namespace

LineMetrics ShownLine::metrics(double leading) const {
    LineMetrics metrics;
    metrics.x = x / kPangoScale;
    metrics.y = y / kPangoScale;
    metrics.width = width / kPangoScale;
    metrics.ascent = baseline / kPangoScale;
    metrics.descent = height / kPangoScale - metrics.ascent;
    metrics.leading = leading;
    metrics.height = height / kPangoScale + leading;
    metrics.offset = offset;
    return metrics;
}

ParagraphLayout::ParagraphLayout(const std::vector<TextRun>& pieces, const TextFormat& base,
                                 double boxWidth, bool wordWrap, ParagraphLayout* recycled)
    : base_(base) {
    for (const TextRun& piece : pieces) {
        length_ += Utf8::length(piece.text);
    }
    if (wordWrap) {
        wrapWidth_ = static_cast<int>(std::max(1.0, boxWidth) * kPangoScale);
    }
    layout_ = recycled != nullptr && recycled->layout_ != nullptr
                  ? std::exchange(recycled->layout_, nullptr)
                  : pango_layout_new(sharedContext());
    configureLayout(pieces);
    measure();
}

double ParagraphLayout::width() const {
    return width_ / kPangoScale;
}

double ParagraphLayout::height() const {
    return height_ / kPangoScale;
}

double ParagraphLayout::inkOverhang() const {
    return inkOverhang_ / kPangoScale;
}

void ParagraphLayout::restore(const std::vector<TextRun>& pieces) const {
    if (layout_ == nullptr) {
        layout_ = pango_layout_new(sharedContext());
        configureLayout(pieces);
    }
}

void ParagraphLayout::configureLayout(const std::vector<TextRun>& pieces) const {
    std::string text;
    std::size_t shown = 0;
    PangoAttrList* attributes = pango_attr_list_new();
    for (const TextRun& piece : pieces) {
        const std::string added = displayable(piece.text, kMaxShownChars - shown);
        shown += Utf8::length(added);
        addAttributes(attributes, *piece.format, text.size(), text.size() + added.size());
        text += added;
    }
    // Ended by a line break, the paragraph wraps as it would inside a longer text: pango
    // breaks the last line of a text otherwise when it ends in a space. The empty line the
    // break opens is left out of every measure.
    text += '\n';
    pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    PangoFontDescription* baseFont = describe(*base_);
    pango_layout_set_font_description(layout_, baseFont);
    pango_font_description_free(baseFont);
    pango_layout_set_attributes(layout_, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(layout_, pangoAlignment(base_->align));
    pango_layout_set_spacing(layout_, static_cast<int>(base_->leading * kPangoScale));
    pango_layout_set_width(layout_, wrapWidth_);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
}

std::size_t ParagraphLayout::charOffsetOf(int byteIndex) const {
    const char* text = pango_layout_get_text(layout_);
    return static_cast<std::size_t>(g_utf8_pointer_to_offset(text, text + byteIndex));
}

template <typename Visit>
void ParagraphLayout::forEachShownLine(Visit&& visit) const {
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    for (std::size_t line = 0;; ++line) {
        if (line >= droppedLines_) {
            visit(iter);
        }
        if (!pango_layout_iter_next_line(iter) || pango_layout_iter_at_last_line(iter)) {
            break;
        }
    }
    pango_layout_iter_free(iter);
}

void ParagraphLayout::measure() {
    // The union of the lines' rectangles, as pango measures a whole layout.
    PangoRectangle ink{};
    bool first = true;
    int left = 0;
    int right = 0;
    int bottom = 0;
    forEachShownLine([&](PangoLayoutIter* line) {
        PangoRectangle lineInk;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line, &lineInk, &logical);
        if (first) {
            top_ = logical.y;
            left = logical.x;
            right = logical.x + logical.width;
            first = false;
        }
        left = std::min(left, logical.x);
        right = std::max(right, logical.x + logical.width);
        bottom = logical.y + logical.height;
        unite(ink, lineInk);
    });
    width_ = right - left;
    height_ = bottom - top_;
    inkOverhang_ = 0;
    if (ink.width > 0 && ink.height > 0) {
        inkOverhang_ = std::max({0, top_ - ink.y, ink.y + ink.height - bottom});
    }
}

ParagraphLayout::~ParagraphLayout() {
    if (layout_ != nullptr) {
        g_object_unref(layout_);
    }
}

ParagraphLayout::ParagraphLayout(ParagraphLayout&& other) noexcept
    : layout_(std::exchange(other.layout_, nullptr)),
      base_(std::move(other.base_)),
      wrapWidth_(other.wrapWidth_),
      width_(other.width_),
      height_(other.height_),
      inkOverhang_(other.inkOverhang_),
      top_(other.top_),
      droppedLines_(other.droppedLines_),
      droppedChars_(other.droppedChars_),
      length_(other.length_) {}

ParagraphLayout& ParagraphLayout::operator=(ParagraphLayout&& other) noexcept {
    // The layout given up goes with other.
    std::swap(layout_, other.layout_);
    base_ = std::move(other.base_);
    wrapWidth_ = other.wrapWidth_;
    width_ = other.width_;
    height_ = other.height_;
    inkOverhang_ = other.inkOverhang_;
    top_ = other.top_;
    droppedLines_ = other.droppedLines_;
    droppedChars_ = other.droppedChars_;
    length_ = other.length_;
    return *this;
}

std::vector<ShownLine> ParagraphLayout::lines() const {
    std::vector<ShownLine> out;
    const char* text = pango_layout_get_text(layout_);
    // Counted on from the line before, so that the offsets cost the text once.
    const char* counted = text;
    std::size_t offset = 0;
    forEachShownLine([&](PangoLayoutIter* at) {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(at, nullptr, &line);
        const PangoLayoutLine* layoutLine = pango_layout_iter_get_line_readonly(at);
        const char* start = text + layoutLine->start_index;
        offset += static_cast<std::size_t>(g_utf8_pointer_to_offset(counted, start));
        counted = start;
        out.push_back({line.x, line.y - top_, line.width, line.height,
                       pango_layout_iter_get_baseline(at) - line.y,
                       static_cast<uint32_t>(offset - droppedChars_)});
    });
    return out;
}

std::optional<std::size_t> ParagraphLayout::charIndexAt(Point p) const {
    int index = 0;
    int trailing = 0;
    if (!pango_layout_xy_to_index(layout_, static_cast<int>(p.x * kPangoScale),
                                  static_cast<int>(p.y * kPangoScale) + top_, &index, &trailing)) {
        return std::nullopt;
    }
    const std::size_t offset = charOffsetOf(index);
    if (offset < droppedChars_) {
        return std::nullopt;
    }
    return offset - droppedChars_;
}

void ParagraphLayout::draw(cairo_t* cr, void (*whole)(cairo_t*, PangoLayout*),
                           void (*oneLine)(cairo_t*, PangoLayoutLine*)) const {
    if (droppedLines_ == 0) {
        whole(cr, layout_);
        return;
    }
    // Each line that stays at its place in the layout, as pango places the lines of a whole
    // layout, moved up by the lines dropped.
    double x = 0;
    double y = 0;
    cairo_get_current_point(cr, &x, &y);
    forEachShownLine([&](PangoLayoutIter* line) {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(line);
        cairo_move_to(cr, x + logical.x / kPangoScale, y + (baseline - top_) / kPangoScale);
        oneLine(cr, pango_layout_iter_get_line_readonly(line));
    });
}

void ParagraphLayout::paint(cairo_t* cr) const {
    draw(cr, pango_cairo_show_layout, pango_cairo_show_layout_line);
}

void ParagraphLayout::addPath(cairo_t* cr) const {
    draw(cr, pango_cairo_layout_path, pango_cairo_layout_line_path);
}

void ParagraphLayout::releaseLayout() const {
    // The text of the lines dropped is gone: the lines that stay break only as they did.
    if (layout_ != nullptr && droppedLines_ == 0) {
        g_object_unref(layout_);
        layout_ = nullptr;
    }
}

bool ParagraphLayout::dropLeadingLines(std::size_t count) {
    if (count == 0) {
        return true;
    }
    // The layout's last line is the empty one after the closing break.
    const auto shownLines =
        static_cast<std::size_t>(pango_layout_get_line_count(layout_)) - 1 - droppedLines_;
    if (count >= shownLines || !runsLeftToRightOnly()) {
        return false;
    }
    const PangoLayoutLine* firstKept =
        pango_layout_get_line_readonly(layout_, static_cast<int>(droppedLines_ + count));
    const std::size_t firstChar = charOffsetOf(firstKept->start_index);
    length_ -= firstChar - droppedChars_;
    droppedChars_ = firstChar;
    droppedLines_ += static_cast<uint32_t>(count);
    measure();
    return true;
}

bool ParagraphLayout::runsLeftToRightOnly() const {
    // Embedding level 0 throughout: no character runs right to left, nor takes its level from
    // one that does.
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    bool leftToRight = true;
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        leftToRight = run == nullptr || run->item->analysis.level == 0;
    } while (leftToRight && pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return leftToRight;
}

}  // namespace platform
