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

ParagraphLayout::ParagraphLayout(const std::vector<TextRun>& pieces, const TextFormat& base,
                                 double boxWidth, bool wordWrap, ParagraphLayout* recycled)
    : align_(base.align), leading_(base.leading) {
    std::size_t shown = 0;
    pieces_.reserve(pieces.size());
    // Grown once to its size: a log holds many paragraphs, each a little longer than the
    // room an append by append would leave it.
    std::size_t bytes = 1;
    for (const TextRun& piece : pieces) {
        bytes += piece.text.size();
    }
    text_.reserve(bytes);
    for (const TextRun& piece : pieces) {
        const std::string added = displayable(piece.text, kMaxShownChars - shown);
        shown += Utf8::length(added);
        text_ += added;
        length_ += Utf8::length(piece.text);
        pieces_.push_back({text_.size(), piece.format});
    }
    // Ended by a line break, the paragraph wraps as it would inside a longer text: pango
    // breaks the last line of a text otherwise when it ends in a space. The empty line the
    // break opens is left out of every measure.
    text_ += '\n';
    base_ = base;
    if (wordWrap) {
        wrapWidth_ = static_cast<int>(std::max(1.0, boxWidth) * kPangoScale);
    }
    if (recycled != nullptr && recycled->layout_ != nullptr) {
        layout_ = std::exchange(recycled->layout_, nullptr);
        configureLayout();
    }
    measure();
}

void ParagraphLayout::configureLayout() const {
    pango_layout_set_text(layout_, text_.c_str(), static_cast<int>(text_.size()));
    PangoFontDescription* baseFont = describe(*base_);
    pango_layout_set_font_description(layout_, baseFont);
    pango_font_description_free(baseFont);
    PangoAttrList* attributes = pango_attr_list_new();
    std::size_t begin = 0;
    for (const Piece& piece : pieces_) {
        addAttributes(attributes, *piece.format, begin, piece.end);
        begin = piece.end;
    }
    pango_layout_set_attributes(layout_, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(layout_, pangoAlignment(align_));
    pango_layout_set_spacing(layout_, static_cast<int>(leading_ * kPangoScale));
    pango_layout_set_width(layout_, wrapWidth_);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
}

PangoLayout* ParagraphLayout::pangoLayout() const {
    if (layout_ == nullptr) {
        layout_ = pango_layout_new(sharedContext());
        configureLayout();
    }
    return layout_;
}

template <typename Visit>
void ParagraphLayout::forEachShownLine(Visit&& visit) const {
    PangoLayoutIter* iter = pango_layout_get_iter(pangoLayout());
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
    width_ = (right - left) / kPangoScale;
    height_ = (bottom - top_) / kPangoScale;
    inkOverhang_ = 0;
    if (ink.width > 0 && ink.height > 0) {
        inkOverhang_ = std::max(
            {0.0, (top_ - ink.y) / kPangoScale, (ink.y + ink.height - bottom) / kPangoScale});
    }
}

ParagraphLayout::~ParagraphLayout() {
    releaseLayout();
}

ParagraphLayout::ParagraphLayout(ParagraphLayout&& other) noexcept
    : layout_(std::exchange(other.layout_, nullptr)),
      text_(std::move(other.text_)),
      pieces_(std::move(other.pieces_)),
      base_(std::move(other.base_)),
      wrapWidth_(other.wrapWidth_),
      width_(other.width_),
      height_(other.height_),
      inkOverhang_(other.inkOverhang_),
      align_(other.align_),
      leading_(other.leading_),
      length_(other.length_),
      droppedLines_(other.droppedLines_),
      droppedChars_(other.droppedChars_),
      top_(other.top_) {}

ParagraphLayout& ParagraphLayout::operator=(ParagraphLayout&& other) noexcept {
    // The layout given up goes with other.
    std::swap(layout_, other.layout_);
    text_ = std::move(other.text_);
    pieces_ = std::move(other.pieces_);
    base_ = std::move(other.base_);
    wrapWidth_ = other.wrapWidth_;
    width_ = other.width_;
    height_ = other.height_;
    inkOverhang_ = other.inkOverhang_;
    align_ = other.align_;
    leading_ = other.leading_;
    length_ = other.length_;
    droppedLines_ = other.droppedLines_;
    droppedChars_ = other.droppedChars_;
    top_ = other.top_;
    return *this;
}

std::vector<LineMetrics> ParagraphLayout::lines() const {
    std::vector<LineMetrics> out;
    const char* text = text_.c_str();
    // Counted on from the line before, so that the offsets cost the text once.
    const char* counted = text;
    std::size_t offset = 0;
    forEachShownLine([&](PangoLayoutIter* at) {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(at, nullptr, &line);
        const int baseline = pango_layout_iter_get_baseline(at);
        const PangoLayoutLine* layoutLine = pango_layout_iter_get_line_readonly(at);
        LineMetrics metrics;
        metrics.x = line.x / kPangoScale;
        metrics.y = (line.y - top_) / kPangoScale;
        metrics.width = line.width / kPangoScale;
        metrics.ascent = (baseline - line.y) / kPangoScale;
        metrics.descent = line.height / kPangoScale - metrics.ascent;
        metrics.leading = leading_;
        metrics.height = line.height / kPangoScale + leading_;
        const char* start = text + layoutLine->start_index;
        offset += static_cast<std::size_t>(g_utf8_pointer_to_offset(counted, start));
        counted = start;
        metrics.offset = offset - droppedChars_;
        out.push_back(metrics);
    });
    return out;
}

std::optional<std::size_t> ParagraphLayout::charIndexAt(Point p) const {
    int index = 0;
    int trailing = 0;
    if (!pango_layout_xy_to_index(pangoLayout(), static_cast<int>(p.x * kPangoScale),
                                  static_cast<int>(p.y * kPangoScale) + top_, &index, &trailing)) {
        return std::nullopt;
    }
    const char* text = text_.c_str();
    const auto offset = static_cast<std::size_t>(g_utf8_pointer_to_offset(text, text + index));
    if (offset < droppedChars_) {
        return std::nullopt;
    }
    return offset - droppedChars_;
}

void ParagraphLayout::draw(cairo_t* cr, void (*whole)(cairo_t*, PangoLayout*),
                           void (*oneLine)(cairo_t*, PangoLayoutLine*)) const {
    if (droppedLines_ == 0) {
        whole(cr, pangoLayout());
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
    if (layout_ != nullptr) {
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
        static_cast<std::size_t>(pango_layout_get_line_count(pangoLayout())) - 1 - droppedLines_;
    if (count >= shownLines || !runsLeftToRightOnly()) {
        return false;
    }
    const char* text = text_.c_str();
    const PangoLayoutLine* firstKept =
        pango_layout_get_line_readonly(pangoLayout(), static_cast<int>(droppedLines_ + count));
    const auto firstChar =
        static_cast<std::size_t>(g_utf8_pointer_to_offset(text, text + firstKept->start_index));
    length_ -= firstChar - droppedChars_;
    droppedChars_ = firstChar;
    droppedLines_ += count;
    measure();
    return true;
}

bool ParagraphLayout::runsLeftToRightOnly() const {
    // Embedding level 0 throughout: no character runs right to left, nor takes its level from
    // one that does.
    PangoLayoutIter* iter = pango_layout_get_iter(pangoLayout());
    bool leftToRight = true;
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        leftToRight = run == nullptr || run->item->analysis.level == 0;
    } while (leftToRight && pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return leftToRight;
}

}  // namespace platform
