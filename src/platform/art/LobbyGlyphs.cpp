/*
 * Draws small one-colour pictures, each found by name in a table of drawing functions. The entry
 * point moves and scales Cairo so that the unit square covers the middle of the box, then hands
 * the chosen function a Glyph holding the pen and the colour. A drawing function adds shapes to
 * Cairo's current path and paints them with solid or line before it begins an unrelated shape. The
 * scale, caps and joins set on the way are undone by the save and restore round the call.
 */
#include "platform/art/LobbyGlyphs.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

// Every glyph is drawn in a unit square: (0, 0) to (1, 1) of its box's largest square.
struct Glyph {
    const CairoPen& pen;
    Rgba colour;

    cairo_t* cr() const { return pen.cairo(); }
    void solid() const {
        pen.fill(colour);
        cairo_new_path(cr());
    }
    // A closed outline through the points, left as the path.
    void polygon(std::initializer_list<std::pair<double, double>> points) const {
        // With no current point the first cairo_line_to acts as a move, so no stray line runs in
        // from an earlier shape.
        cairo_new_sub_path(cr());
        for (const auto& [x, y] : points) {
            cairo_line_to(cr(), x, y);
        }
        cairo_close_path(cr());
    }
    void line(double width) const {
        cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
        pen.stroke(colour, width);
    }
};

void dice(const Glyph& g) {
    g.pen.roundedRect({0.12, 0.12, 0.76, 0.76}, 0.16);
    g.line(0.08);
    for (const auto& [x, y] :
         {std::pair{0.32, 0.32}, {0.5, 0.5}, {0.68, 0.68}, {0.68, 0.32}, {0.32, 0.68}}) {
        g.pen.circle(x, y, 0.065);
        g.solid();
    }
}

void trophy(const Glyph& g) {
    cairo_t* cr = g.cr();
    cairo_move_to(cr, 0.26, 0.14);
    cairo_line_to(cr, 0.74, 0.14);
    cairo_curve_to(cr, 0.74, 0.5, 0.62, 0.6, 0.5, 0.6);
    cairo_curve_to(cr, 0.38, 0.6, 0.26, 0.5, 0.26, 0.14);
    cairo_close_path(cr);
    g.solid();
    cairo_arc(cr, 0.26, 0.3, 0.12, kPi / 2, 3 * kPi / 2);
    // Without a new sub-path, a straight line across the cup would join the two handles.
    cairo_new_sub_path(cr);
    // Runs backwards through angle 0, so this handle bulges right; the first runs forwards through
    // pi and bulges left.
    cairo_arc_negative(cr, 0.74, 0.3, 0.12, kPi / 2, -kPi / 2);
    g.line(0.06);
    g.pen.roundedRect({0.44, 0.58, 0.12, 0.18}, 0.02);
    g.solid();
    g.pen.roundedRect({0.28, 0.76, 0.44, 0.1}, 0.04);
    g.solid();
}

void bag(const Glyph& g) {
    cairo_t* cr = g.cr();
    g.polygon({{0.18, 0.36}, {0.82, 0.36}, {0.88, 0.88}, {0.12, 0.88}});
    g.solid();
    cairo_arc(cr, 0.5, 0.36, 0.17, kPi, 2 * kPi);
    g.line(0.07);
}

void person(const Glyph& g) {
    g.pen.circle(0.5, 0.3, 0.17);
    g.solid();
    cairo_t* cr = g.cr();
    cairo_move_to(cr, 0.16, 0.9);
    // The control points lift the shoulders only to 0.25 * 0.9 + 0.75 * 0.56 = 0.645, clear of the
    // head, which ends at 0.47.
    cairo_curve_to(cr, 0.16, 0.56, 0.84, 0.56, 0.84, 0.9);
    cairo_close_path(cr);
    g.solid();
}

void chart(const Glyph& g) {
    const double bars[] = {0.45, 0.7, 0.3, 0.85};
    for (int i = 0; i < 4; ++i) {
        // Bars share their foot at 0.86: the first is 0.45 * 0.72 = 0.324 high, so its top is at
        // 0.536.
        const double h = bars[i] * 0.72;
        g.pen.roundedRect({0.14 + i * 0.19, 0.86 - h, 0.14, h}, 0.03);
        g.solid();
    }
    cairo_move_to(g.cr(), 0.08, 0.9);
    cairo_line_to(g.cr(), 0.92, 0.9);
    g.line(0.05);
}

void crown(const Glyph& g) {
    g.polygon({{0.12, 0.78},
               {0.1, 0.3},
               {0.32, 0.52},
               {0.5, 0.2},
               {0.68, 0.52},
               {0.9, 0.3},
               {0.88, 0.78}});
    g.solid();
    g.pen.roundedRect({0.12, 0.8, 0.76, 0.08}, 0.03);
    g.solid();
}

void house(const Glyph& g) {
    cairo_t* cr = g.cr();
    g.polygon({{0.08, 0.48}, {0.5, 0.12}, {0.92, 0.48}});
    g.solid();
    cairo_rectangle(cr, 0.2, 0.46, 0.6, 0.42);
    cairo_rectangle(cr, 0.42, 0.88, 0.16, -0.22);
    // The doorway lies inside both rectangles, so even-odd leaves it clear; its negative height
    // runs up from 0.88 to 0.66.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    g.solid();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void speech(const Glyph& g) {
    cairo_t* cr = g.cr();
    g.pen.roundedRect({0.08, 0.14, 0.62, 0.46}, 0.14);
    cairo_move_to(cr, 0.2, 0.58);
    cairo_line_to(cr, 0.16, 0.74);
    cairo_line_to(cr, 0.36, 0.58);
    g.solid();
    g.pen.roundedRect({0.4, 0.42, 0.52, 0.38}, 0.12);
    cairo_move_to(cr, 0.8, 0.78);
    cairo_line_to(cr, 0.86, 0.92);
    cairo_line_to(cr, 0.66, 0.78);
    g.line(0.06);
}

void heart(const Glyph& g) {
    cairo_t* cr = g.cr();
    // The right half mirrors the left about x = 0.5 (control points at 0.1 and 0.9, 0.02 and
    // 0.98), so a change to one side needs its twin.
    cairo_move_to(cr, 0.5, 0.88);
    cairo_curve_to(cr, 0.1, 0.6, 0.02, 0.36, 0.18, 0.2);
    cairo_curve_to(cr, 0.32, 0.08, 0.46, 0.16, 0.5, 0.3);
    cairo_curve_to(cr, 0.54, 0.16, 0.68, 0.08, 0.82, 0.2);
    cairo_curve_to(cr, 0.98, 0.36, 0.9, 0.6, 0.5, 0.88);
    cairo_close_path(cr);
    g.solid();
}

void rings(const Glyph& g) {
    g.pen.circle(0.38, 0.58, 0.24);
    g.line(0.07);
    g.pen.circle(0.62, 0.58, 0.24);
    g.line(0.07);
    g.pen.star(0.5, 0.2, 0.12, 0.05, 4);
    g.solid();
}

void group(const Glyph& g) {
    // The hall: three players side by side, the middle one in front.
    cairo_t* cr = g.cr();
    for (const auto& [x, y, r] :
         {std::tuple{0.22, 0.36, 0.11}, {0.78, 0.36, 0.11}, {0.5, 0.3, 0.14}}) {
        g.pen.circle(x, y, r);
        g.solid();
        // Shoulders are measured in head radii: for r = 0.14 they reach 0.294 to either side and
        // end 0.616 below the head's centre.
        cairo_move_to(cr, x - r * 2.1, y + r * 4.4);
        cairo_curve_to(cr, x - r * 2.1, y + r * 1.4, x + r * 2.1, y + r * 1.4, x + r * 2.1,
                       y + r * 4.4);
        cairo_close_path(cr);
        g.solid();
    }
}

void compass(const Glyph& g) {
    g.pen.circle(0.5, 0.5, 0.38);
    g.line(0.07);
    g.polygon({{0.64, 0.36}, {0.56, 0.56}, {0.36, 0.64}, {0.44, 0.44}});
    g.solid();
}

void door(const Glyph& g) {
    cairo_t* cr = g.cr();
    g.pen.roundedRect({0.16, 0.1, 0.42, 0.8}, 0.04);
    g.line(0.07);
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.9, 0.5);
    g.line(0.08);
    cairo_move_to(cr, 0.76, 0.36);
    cairo_line_to(cr, 0.9, 0.5);
    cairo_line_to(cr, 0.76, 0.64);
    g.line(0.08);
}

const std::unordered_map<std::string_view, std::function<void(const Glyph&)>>& glyphs() {
    // The keys view string literals, which last as long as the program.
    static const std::unordered_map<std::string_view, std::function<void(const Glyph&)>> all{
        {"dice", dice},   {"trophy", trophy}, {"bag", bag},     {"person", person},
        {"chart", chart}, {"crown", crown},   {"house", house}, {"speech", speech},
        {"heart", heart}, {"rings", rings},   {"group", group}, {"compass", compass},
        {"door", door},
    };
    return all;
}

}  // namespace

bool LobbyGlyphs::draw(const CairoPen& pen, std::string_view glyph, const Box& box, Rgba colour) {
    const auto found = glyphs().find(glyph);
    // An empty box also gives false: a scale of zero cannot be inverted and would leave the Cairo
    // context in an error state.
    if (found == glyphs().end() || box.w <= 0 || box.h <= 0) {
        return false;
    }
    const double side = box.shortSide();
    cairo_t* cr = pen.cairo();
    cairo_save(cr);
    // Centres the square: a box 100 by 40 at the origin has side 40 and starts it at (30, 0).
    cairo_translate(cr, box.cx() - side / 2, box.cy() - side / 2);
    cairo_scale(cr, side, side);
    // Cairo's path is not part of the saved state, so a path the caller had begun is dropped here
    // and does not come back.
    cairo_new_path(cr);
    // Line widths are in units too: the square's scale turns them into pixels.
    found->second(Glyph{pen, colour});
    cairo_restore(cr);
    return true;
}

}  // namespace platform
