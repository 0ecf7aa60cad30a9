#include "platform/display/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "platform/display/Utf8.h"

namespace platform {

namespace {

constexpr double kPangoScale = PANGO_SCALE;
// Far beyond any screen's need, and well inside pango's integer units.
constexpr double kMaxFontSize = 1000;

// One pango context for the process, measuring in design pixels: no hinting, so a layout
// measures the same whatever scale it is later drawn at.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        PangoFontMap* fontMap = pango_cairo_font_map_new();
        PangoContext* created = pango_font_map_create_context(fontMap);
        g_object_unref(fontMap);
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

// A paragraph's pieces (no '\n' inside) with the format that decides its alignment.
struct Paragraph {
    std::vector<TextRun> pieces;
    TextFormat format;
};

std::vector<Paragraph> splitParagraphs(const std::vector<TextRun>& runs) {
    std::vector<Paragraph> paragraphs(1);
    bool started = false;
    forEachParagraphPiece(
        runs,
        [&](std::string_view piece, const TextFormat& format) {
            if (!started) {
                paragraphs.back().format = format;
                started = true;
            }
            if (!piece.empty()) {
                paragraphs.back().pieces.push_back({std::string(piece), format});
            }
        },
        [&](const TextFormat& format) {
            paragraphs.push_back({{}, format});
        });
    return paragraphs;
}

// The text as pango can take it: valid UTF-8 with no NUL, which would end it early, holding
// the same characters as the field counts, so that line offsets and tapped indices agree.
std::string displayable(std::string_view text) {
    std::vector<char32_t> chars = Utf8::decode(text);
    std::replace(chars.begin(), chars.end(), U'\0', Utf8::kReplacement);
    return Utf8::encode(chars);
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap) {
    const std::vector<Paragraph> paragraphs = splitParagraphs(runs);
    std::size_t firstChar = 0;
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= paragraphs.size(); ++i) {
        if (i < paragraphs.size() && paragraphs[i].format.align == paragraphs[begin].format.align &&
            paragraphs[i].format.leading == paragraphs[begin].format.leading) {
            continue;
        }
        // Paragraphs [begin, i) form one block.
        std::string text;
        std::vector<std::tuple<std::size_t, std::size_t, const TextFormat*>> placed;
        for (std::size_t p = begin; p < i; ++p) {
            if (p > begin) {
                text += '\n';
            }
            for (const TextRun& piece : paragraphs[p].pieces) {
                const std::size_t offset = text.size();
                text += displayable(piece.text);
                placed.emplace_back(offset, text.size() - offset, &piece.format);
            }
        }
        Block block;
        block.firstChar = firstChar;
        block.layout = pango_layout_new(sharedContext());
        pango_layout_set_text(block.layout, text.c_str(), static_cast<int>(text.size()));
        PangoFontDescription* description = describe(paragraphs[begin].format);
        pango_layout_set_font_description(block.layout, description);
        pango_font_description_free(description);
        PangoAttrList* attributes = pango_attr_list_new();
        for (const auto& [offset, size, format] : placed) {
            addAttributes(attributes, *format, offset, offset + size);
        }
        pango_layout_set_attributes(block.layout, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_alignment(block.layout, pangoAlignment(paragraphs[begin].format.align));
        const double leading = paragraphs[begin].format.leading;
        pango_layout_set_spacing(block.layout, static_cast<int>(leading * kPangoScale));
        if (wordWrap) {
            pango_layout_set_width(block.layout,
                                   static_cast<int>(std::max(1.0, boxWidth) * kPangoScale));
            pango_layout_set_wrap(block.layout, PANGO_WRAP_WORD_CHAR);
        }
        blocks_.push_back(block);
        measureBlock(blocks_.back(), boxWidth, wordWrap, paragraphs[begin].format.align, leading);
        firstChar += Utf8::length(text) + 1;
        begin = i;
    }
    const std::size_t total = firstChar - 1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::size_t next = i + 1 < lines_.size() ? lines_[i + 1].offset : total;
        lines_[i].length = next - lines_[i].offset;
    }
}

void TextLayout::measureBlock(Block& block, double boxWidth, bool wordWrap, TextAlign align,
                              double leading) {
    PangoRectangle logical;
    pango_layout_get_extents(block.layout, nullptr, &logical);
    const double blockWidth = logical.width / kPangoScale;
    const double blockHeight = logical.height / kPangoScale;
    block.y = textHeight_;
    if (!wordWrap) {
        block.x = (boxWidth - blockWidth) * alignShare(align);
    }
    const char* text = pango_layout_get_text(block.layout);
    PangoLayoutIter* iter = pango_layout_get_iter(block.layout);
    do {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(iter, nullptr, &line);
        const int baseline = pango_layout_iter_get_baseline(iter);
        const PangoLayoutLine* layoutLine = pango_layout_iter_get_line_readonly(iter);
        LineMetrics metrics;
        metrics.x = block.x + line.x / kPangoScale;
        metrics.y = block.y + line.y / kPangoScale;
        metrics.width = line.width / kPangoScale;
        metrics.ascent = (baseline - line.y) / kPangoScale;
        metrics.descent = line.height / kPangoScale - metrics.ascent;
        metrics.leading = leading;
        metrics.height = line.height / kPangoScale + leading;
        metrics.offset = block.firstChar + static_cast<std::size_t>(g_utf8_pointer_to_offset(
                                               text, text + layoutLine->start_index));
        textWidth_ = std::max(textWidth_, metrics.width);
        lines_.push_back(metrics);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    textHeight_ += blockHeight + leading;
}

TextLayout::~TextLayout() {
    for (Block& block : blocks_) {
        g_object_unref(block.layout);
    }
}

std::optional<std::size_t> TextLayout::charIndexAt(Point p) const {
    for (const Block& block : blocks_) {
        int index = 0;
        int trailing = 0;
        if (pango_layout_xy_to_index(block.layout, static_cast<int>((p.x - block.x) * kPangoScale),
                                     static_cast<int>((p.y - block.y) * kPangoScale), &index,
                                     &trailing)) {
            const char* text = pango_layout_get_text(block.layout);
            return block.firstChar +
                   static_cast<std::size_t>(g_utf8_pointer_to_offset(text, text + index));
        }
    }
    return std::nullopt;
}

void TextLayout::paint(cairo_t* cr) const {
    for (const Block& block : blocks_) {
        cairo_move_to(cr, block.x, block.y);
        pango_cairo_show_layout(cr, block.layout);
    }
}

void TextLayout::paintGlow(cairo_t* cr, const GlowFilter& glow) const {
    cairo_save(cr);
    cairo_new_path(cr);
    for (const Block& block : blocks_) {
        cairo_move_to(cr, block.x, block.y);
        pango_cairo_layout_path(cr, block.layout);
    }
    const double spread = std::max(glow.blurX, glow.blurY);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(1.0, spread));
    cairo_set_source_rgba(cr, ((glow.color >> 16) & 0xFF) / 255.0,
                          ((glow.color >> 8) & 0xFF) / 255.0, (glow.color & 0xFF) / 255.0,
                          std::clamp(glow.alpha * std::min(1.0, glow.strength), 0.0, 1.0));
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace platform
