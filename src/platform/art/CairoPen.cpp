/*
 * Wraps a cairo context with the shapes, fills and labels that painters combine into pictures. The
 * context's current path is the shared state: shape methods add to it, fill, fillVertical and
 * fillRadial paint it but keep it, and stroke paints and clears it. The usual order is therefore
 * shape, fill, stroke, and a shape left unstroked has to be cleared with cairo_new_path before the
 * next begins. Labels replace whatever path is pending.
 */
#include "platform/art/CairoPen.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace platform {

namespace {
constexpr const char* kFontFamily = "Noto Sans CJK SC";
constexpr double kSmallestFont = 6;
}  // namespace

// Only the four corners are drawn, because cairo_arc joins each arc to the previous one with a
// straight line. The radius is cut to half the short side: a 100 by 20 box asked for 16 gets 10,
// which makes its ends half circles.
void CairoPen::roundedRect(const Box& box, double radius) const {
    const double r = std::clamp(radius, 0.0, box.shortSide() / 2);
    const double right = box.x + box.w;
    const double bottom = box.y + box.h;
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, right - r, box.y + r, r, -kQuarter, 0);
    cairo_arc(cr_, right - r, bottom - r, r, 0, kQuarter);
    cairo_arc(cr_, box.x + r, bottom - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr_, box.x + r, box.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr_);
}

// Starts at the bottom left and ends at the bottom right, so the two lower corners stay square.
void CairoPen::tabShape(const Box& box, double radius) const {
    const double r = std::clamp(radius, 0.0, box.shortSide() / 2);
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, box.x, box.y + box.h);
    cairo_arc(cr_, box.x + r, box.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(cr_, box.x + box.w - r, box.y + r, r, -kQuarter, 0);
    cairo_line_to(cr_, box.x + box.w, box.y + box.h);
    cairo_close_path(cr_);
}

void CairoPen::fill(Rgba colour) const {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    cairo_fill_preserve(cr_);
}

void CairoPen::fillVertical(const Box& box, Rgba top, Rgba bottom) const {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, gradient);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the gradient since cairo_set_source, so this one can
    // be dropped.
    cairo_pattern_destroy(gradient);
}

void CairoPen::fillRadial(double cx, double cy, double radius, Rgba inner, Rgba outer) const {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(1.0, radius));
    cairo_pattern_add_color_stop_rgba(glow, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(glow, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, glow);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(glow);
}

void CairoPen::stroke(Rgba colour, double width) const {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// Call it with no path pending, since the fill would cover that too. A 100 by 40 shape gets a
// highlight of 96 by 18 that fades to nothing at its lower edge.
void CairoPen::sheen(const Box& box, double radius, double strength) const {
    const Box upper{box.x + 2, box.y + 2, box.w - 4, box.h * 0.45};
    if (upper.w <= 0 || upper.h <= 0) {
        return;
    }
    roundedRect(upper, radius);
    fillVertical(upper, Rgba{1, 1, 1, strength}, Rgba{1, 1, 1, 0});
    cairo_new_path(cr_);
}

void CairoPen::circle(double cx, double cy, double radius) const {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, std::max(0.0, radius), 0, 2 * std::numbers::pi);
    cairo_close_path(cr_);
}

void CairoPen::currentMark(const Box& tab) const {
    // A tab 40 high gets a bar 3.2 high, ending 2 above its foot.
    const double height = std::clamp(tab.h * 0.08, 2.0, 5.0);
    roundedRect({tab.x + tab.w * 0.2, tab.y + tab.h - height - 2, tab.w * 0.6, height}, height / 2);
    fill(Rgba::hex(0xffffff, 0.95));
    cairo_new_path(cr_);
}

void CairoPen::radialFade(const Box& area, double cx, double cy, double inner, double outer,
                          Rgba from, Rgba to) const {
    // A cairo gradient extends its end colours by default, so the area within the inner radius
    // takes the first colour whole.
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(fade, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(fade, 1, to.r, to.g, to.b, to.a);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, area.x, area.y, area.w, area.h);
    cairo_set_source(cr_, fade);
    cairo_fill(cr_);
    cairo_pattern_destroy(fade);
}

void CairoPen::star(double cx, double cy, double outer, double inner, int points) const {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // The first vertex points straight up and outer and inner ones alternate: 5 points make 10
        // vertices, 36 degrees apart.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr_, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr_);
}

void CairoPen::label(std::string_view text, const Box& box, double pixelSize, Rgba colour) const {
    showLabel(text, box, pixelSize, colour, nullptr);
}

void CairoPen::outlinedLabel(std::string_view text, const Box& box, double pixelSize, Rgba colour,
                             Rgba outline) const {
    showLabel(text, box, pixelSize, colour, &outline);
}

void CairoPen::showLabel(std::string_view text, const Box& box, double pixelSize, Rgba colour,
                         const Rgba* outline) const {
    if (text.empty() || box.w <= 0 || box.h <= 0) {
        return;
    }
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    // The length is passed along because a string_view need not end in a null.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFontFamily);
    double size = std::min(pixelSize, box.h);
    int width = 0;
    int height = 0;
    while (true) {
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_get_pixel_size(layout, &width, &height);
        // Each round cuts the size by a tenth, 40 to 36 to 32.4, down to a floor of 6, where the
        // text is drawn even if it is still too wide. A size that starts below 6 is kept as it is.
        if ((width <= box.w && height <= box.h * 1.35) || size <= kSmallestFont) {
            break;
        }
        size = std::max(kSmallestFont, size * 0.9);
    }
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_move_to(cr_, box.cx() - width / 2.0, box.cy() - height / 2.0);
    // The rim goes first, so the glyphs cover its inner half: at size 20 it is 3.2 wide and 1.6 of
    // that shows. Stroking clears the current point, hence the second move.
    if (outline != nullptr) {
        pango_cairo_layout_path(cr_, layout);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr_, outline->r, outline->g, outline->b, outline->a);
        cairo_set_line_width(cr_, std::max(1.5, size * 0.16));
        cairo_stroke(cr_);
        cairo_move_to(cr_, box.cx() - width / 2.0, box.cy() - height / 2.0);
    }
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    pango_font_description_free(font);
    g_object_unref(layout);
}

void CairoPen::shadowedLabel(std::string_view text, const Box& box, double pixelSize,
                             Rgba colour) const {
    // Both boxes have the same size, so shadow and text shrink to the same font size and stay in
    // register.
    label(text, {box.x + 1, box.y + 1.5, box.w, box.h}, pixelSize, Rgba::hex(0x000000, 0.5));
    label(text, box, pixelSize, colour);
}

}  // namespace platform
