#include "platform/art/ScenePainter.h"

#include "platform/art/ControlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string_view>
#include <tuple>

namespace platform {

namespace {

using namespace controls;

constexpr double kPi = std::numbers::pi;

// A fixed scatter, so that a scene is the same picture every time it is painted.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>((state_ >> 8) % 10000) / 10000.0;
    }

private:
    uint32_t state_;
};

void fillBox(const CairoPen& pen, const Box& box, Rgba top, Rgba bottom) {
    cairo_rectangle(pen.cairo(), box.x, box.y, box.w, box.h);
    pen.fillVertical(box, top, bottom);
    cairo_new_path(pen.cairo());
}

void glow(const CairoPen& pen, double cx, double cy, double radius, Rgba colour) {
    pen.radialFade({cx - radius, cy - radius, 2 * radius, 2 * radius}, cx, cy, 0, radius, colour,
                   colour.withAlpha(0));
}

void stars(const CairoPen& pen, const Box& sky, double unit, int count) {
    Scatter scatter(2166136261u);
    for (int i = 0; i < count; ++i) {
        const double x = sky.x + scatter.next() * sky.w;
        const double y = sky.y + scatter.next() * scatter.next() * sky.h;
        const double twinkle = scatter.next();
        pen.circle(x, y, unit * (0.8 + twinkle * 1.4));
        pen.fill(Rgba::hex(0xfff6e0, 0.35 + twinkle * 0.6));
        cairo_new_path(pen.cairo());
    }
}

// One row of houses standing on the line at baseline: gables, a tower now and then, and
// windows lit warm or dark.
void houses(const CairoPen& pen, const Box& box, double baseline, double tallest, uint32_t seed,
            Rgba wall, double litShare) {
    Scatter scatter(seed);
    cairo_t* cr = pen.cairo();
    double x = box.x - tallest * 0.3;
    while (x < box.x + box.w) {
        const double width = tallest * (0.45 + scatter.next() * 0.5);
        const double height = tallest * (0.45 + scatter.next() * 0.45);
        const bool tower = scatter.next() < 0.18;
        const double top = baseline - (tower ? height * 1.5 : height);
        const double roof = width * (tower ? 0.9 : 0.45);
        cairo_rectangle(cr, x, top, width, baseline - top + 1);
        cairo_move_to(cr, x - width * 0.06, top);
        cairo_line_to(cr, x + width / 2, top - roof);
        cairo_line_to(cr, x + width * 1.06, top);
        cairo_close_path(cr);
        pen.fill(wall);
        cairo_new_path(cr);
        const double pane = width * 0.16;
        for (double wy = top + pane; wy + pane * 1.4 < baseline - pane; wy += pane * 2.2) {
            for (double wx = x + pane * 0.9; wx + pane < x + width - pane * 0.5; wx += pane * 2) {
                if (scatter.next() < litShare) {
                    cairo_rectangle(cr, wx, wy, pane, pane * 1.3);
                    pen.fill(Rgba::hex(0xffd47a, 0.75 + scatter.next() * 0.25));
                    cairo_new_path(cr);
                }
            }
        }
        x += width * (0.92 + scatter.next() * 0.2);
    }
}

// backdrop:town: a town at dusk under a rising moon; the lower half a calm street for the forms.
void town(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const double unit = box.shortSide() / 360;
    const double horizon = box.y + box.h * 0.5;
    fillBox(pen, {box.x, box.y, box.w, horizon - box.y}, Rgba::hex(0x141238), Rgba::hex(0x6b3a7a));
    // The last light of the day along the horizon.
    fillBox(pen, {box.x, horizon - box.h * 0.16, box.w, box.h * 0.16}, Rgba::hex(0xf08a5d, 0),
            Rgba::hex(0xf6a36a, 0.85));
    stars(pen, {box.x, box.y, box.w, box.h * 0.36}, unit, 70);
    const double moonR = box.shortSide() * 0.075;
    const double moonX = box.x + box.w * 0.78;
    const double moonY = box.y + box.h * 0.13;
    glow(pen, moonX, moonY, moonR * 2.6, Rgba::hex(0xfff2c4, 0.35));
    pen.circle(moonX, moonY, moonR);
    pen.fill(Rgba::hex(0xfff6da));
    cairo_new_path(pen.cairo());
    for (const auto& [dx, dy, r] :
         {std::tuple{-0.3, -0.2, 0.18}, {0.25, 0.3, 0.13}, {0.35, -0.35, 0.09}}) {
        pen.circle(moonX + dx * moonR, moonY + dy * moonR, r * moonR);
        pen.fill(Rgba::hex(0xe8dcb4, 0.7));
        cairo_new_path(pen.cairo());
    }
    // Far hills, then two rows of houses, the nearer darker and larger.
    cairo_t* cr = pen.cairo();
    cairo_move_to(cr, box.x, horizon);
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        cairo_line_to(cr, box.x + t * box.w,
                      horizon - box.h * (0.035 + 0.025 * std::sin(t * 2 * kPi * 1.5 + 0.7)));
    }
    cairo_line_to(cr, box.x + box.w, horizon);
    cairo_close_path(cr);
    pen.fill(Rgba::hex(0x4a2c62));
    cairo_new_path(cr);
    houses(pen, box, horizon, box.shortSide() * 0.12, 7u, Rgba::hex(0x38214f), 0.25);
    houses(pen, box, horizon + box.h * 0.03, box.shortSide() * 0.2, 11u, Rgba::hex(0x22153a), 0.4);
    // The street: dark, with soft lamp light along it.
    fillBox(pen, {box.x, horizon + box.h * 0.03, box.w, box.y + box.h - horizon - box.h * 0.03},
            Rgba::hex(0x1d1330), Rgba::hex(0x0c0818));
    for (const double at : {0.12, 0.5, 0.88}) {
        const double lampX = box.x + box.w * at;
        const double lampY = horizon + box.h * 0.02;
        glow(pen, lampX, lampY, box.shortSide() * 0.16, Rgba::hex(0xffc46b, 0.3));
        pen.circle(lampX, lampY, unit * 3);
        pen.fill(Rgba::hex(0xffe2a0));
        cairo_new_path(cr);
    }
}

// backdrop:lounge: a quiet room in the evening: panelled walls, two hanging lamps, a floor.
void lounge(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const double floor = box.y + box.h * 0.86;
    fillBox(pen, {box.x, box.y, box.w, floor - box.y}, Rgba::hex(0x231a3f), Rgba::hex(0x3a2a58));
    cairo_t* cr = pen.cairo();
    // Faint wallpaper stripes, spaced to fit the width exactly.
    const int stripes = std::max(1, static_cast<int>(std::round(box.w / (box.shortSide() / 9))));
    const double step = box.w / stripes;
    for (int i = 0; i < stripes; i += 2) {
        cairo_rectangle(cr, box.x + i * step, box.y, step, floor - box.y);
    }
    pen.fill(Rgba::hex(0xffffff, 0.025));
    cairo_new_path(cr);
    // A wainscot along the lower wall, with a gold rail on top.
    const double rail = box.y + box.h * 0.7;
    fillBox(pen, {box.x, rail, box.w, floor - rail}, Rgba::hex(0x2c1d3a), Rgba::hex(0x1f1429));
    cairo_rectangle(cr, box.x, rail - 3, box.w, 4);
    pen.fill(Rgba::hex(0xb8893a, 0.8));
    cairo_new_path(cr);
    for (const double at : {0.25, 0.75}) {
        const double lampX = box.x + box.w * at;
        const double lampY = box.y + box.h * 0.1;
        cairo_rectangle(cr, lampX - 0.75, box.y, 1.5, lampY - box.y);
        pen.fill(Rgba::hex(0x000000, 0.4));
        cairo_new_path(cr);
        glow(pen, lampX, lampY, box.shortSide() * 0.42, Rgba::hex(0xffc878, 0.16));
        cairo_move_to(cr, lampX - box.shortSide() * 0.05, lampY);
        cairo_line_to(cr, lampX + box.shortSide() * 0.05, lampY);
        cairo_line_to(cr, lampX + box.shortSide() * 0.03, lampY - box.shortSide() * 0.035);
        cairo_line_to(cr, lampX - box.shortSide() * 0.03, lampY - box.shortSide() * 0.035);
        cairo_close_path(cr);
        pen.fill(Rgba::hex(0xe8b84a));
        cairo_new_path(cr);
    }
    fillBox(pen, {box.x, floor, box.w, box.y + box.h - floor}, Rgba::hex(0x4a2f26),
            Rgba::hex(0x2a1a14));
    // Darker corners keep the eye on the screen's middle.
    pen.radialFade(box, box.cx(), box.cy(), box.shortSide() * 0.4, std::hypot(box.w, box.h) / 2,
                   Rgba::hex(0x000000, 0), Rgba::hex(0x000000, 0.35));
}

// tile: a dark cloth with a small diamond pattern that repeats without a seam: every motif
// crossing an edge is drawn again one tile over, so opposite edges meet exactly.
void tile(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.09, 0.08, 0.2);
    cairo_paint(cr);
    const double size = std::min(box.w, box.h) * 0.35;
    for (const double dx : {-box.w, 0.0, box.w}) {
        for (const double dy : {-box.h, 0.0, box.h}) {
            for (const auto& [fx, fy, alpha] : {std::tuple{0.0, 0.0, 0.16}, {0.5, 0.5, 0.1}}) {
                const double cx = box.x + fx * box.w + dx;
                const double cy = box.y + fy * box.h + dy;
                cairo_move_to(cr, cx, cy - size / 2);
                cairo_line_to(cr, cx + size / 2, cy);
                cairo_line_to(cr, cx, cy + size / 2);
                cairo_line_to(cr, cx - size / 2, cy);
                cairo_close_path(cr);
                pen.fill(Rgba::hex(0xc8a2ff, alpha));
                cairo_new_path(cr);
            }
        }
    }
    cairo_restore(cr);
}

// light: soft beams falling from the upper left across a panel, bright only at their middles,
// so that what lies beneath stays plain to see.
void light(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    for (const auto& [at, width, alpha] :
         {std::tuple{0.18, 0.1, 0.14}, {0.42, 0.06, 0.1}, {0.7, 0.12, 0.12}}) {
        const double x = box.x + box.w * at;
        const double w = box.w * width;
        cairo_pattern_t* beam = cairo_pattern_create_linear(x, 0, x + w, 0);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.8, 0);
        cairo_pattern_add_color_stop_rgba(beam, 0.5, 1, 0.95, 0.8, alpha);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.8, 0);
        cairo_move_to(cr, x, box.y);
        cairo_line_to(cr, x + w, box.y);
        cairo_line_to(cr, x + w + box.h * 0.4, box.y + box.h);
        cairo_line_to(cr, x + box.h * 0.4, box.y + box.h);
        cairo_close_path(cr);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
}

// emblem: the opening emblem: a gold-rimmed shield with a crescent moon and the name on a
// band; over the clip's frames it rises from dark and its rim catches the light.
void emblem(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const double p = request.progress();
    const double appear = std::min(1.0, p * 2);
    cairo_t* cr = pen.cairo();
    glow(pen, box.cx(), box.cy(), box.shortSide() * 0.5, Rgba::hex(0x7a4cff, 0.45 * appear));
    const double s = box.shortSide() * 0.36;
    const double cx = box.cx();
    const double top = box.cy() - s * 1.05;
    auto shield = [&](double grow) {
        cairo_move_to(cr, cx, top - grow);
        cairo_curve_to(cr, cx + s * 0.6, top + s * 0.15, cx + s * 0.95, top + s * 0.05,
                       cx + s + grow, top + s * 0.1);
        cairo_curve_to(cr, cx + s + grow, top + s * 1.3, cx + s * 0.4, top + s * 1.8, cx,
                       top + s * 2.1 + grow);
        cairo_curve_to(cr, cx - s * 0.4, top + s * 1.8, cx - s - grow, top + s * 1.3, cx - s - grow,
                       top + s * 0.1);
        cairo_curve_to(cr, cx - s * 0.95, top + s * 0.05, cx - s * 0.6, top + s * 0.15, cx,
                       top - grow);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_push_group(cr);
    shield(s * 0.08);
    pen.fillVertical({cx - s, top, 2 * s, 2.2 * s}, Rgba::hex(0xffe08a), Rgba::hex(0xb8742a));
    cairo_new_path(cr);
    shield(0);
    pen.fillVertical({cx - s, top, 2 * s, 2.2 * s}, Rgba::hex(0x3b2a7a), Rgba::hex(0x140c38));
    cairo_new_path(cr);
    // The crescent: a full disc less a disc moved aside.
    const double moonR = s * 0.45;
    const double moonY = top + s * 0.85;
    cairo_arc(cr, cx, moonY, moonR, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx + moonR * 0.45, moonY - moonR * 0.2, moonR * 0.85, 0, -2 * kPi);
    pen.fill(Rgba::hex(0xfff2c4));
    cairo_new_path(cr);
    pen.star(cx + moonR * 0.55, moonY + moonR * 0.1, s * 0.1, s * 0.04, 5);
    pen.fill(Rgba::hex(0xffd873));
    cairo_new_path(cr);
    // The name on a band across the shield's foot.
    const Box band{cx - s * 1.25, top + s * 1.45, s * 2.5, s * 0.5};
    pen.roundedRect(band, band.h * 0.2);
    pen.fillVertical(band, Rgba::hex(0xe8485c), Rgba::hex(0xa8202f));
    pen.stroke(Rgba::hex(0xffd873), 2);
    pen.label(request.label, band.inset(band.h * 0.1), band.h * 0.7, Rgba::hex(0xfff3cf));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, appear);
    cairo_restore(cr);
    // A glint that runs along the rim in the second half.
    if (p > 0.5) {
        const double t = (p - 0.5) * 2;
        glow(pen, cx - s + t * 2 * s, top + s * 0.1 + std::sin(t * kPi) * s * 0.2, s * 0.2,
             Rgba::hex(0xffffff, 0.7 * std::sin(t * kPi)));
    }
}

// backdrop:...:fade: a scene that hangs off the screen's bottom right (the launcher's) comes out
// of the dark round it: its top and left edges, which lie inside the screen, fade in from
// nothing, so no hard edge shows where it begins.
void fadingIn(const CairoPen& pen, const Box& box, const std::function<void()>& scene) {
    cairo_t* cr = pen.cairo();
    cairo_push_group(cr);
    scene();
    cairo_pattern_t* painted = cairo_pop_group(cr);
    const auto fade = [](double x0, double y0, double x1, double y1) {
        cairo_pattern_t* ramp = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, 1);
        return ramp;
    };
    cairo_pattern_t* fromTop = fade(0, box.y, 0, box.y + box.h * 0.22);
    cairo_pattern_t* fromLeft = fade(box.x, 0, box.x + box.w * 0.2, 0);
    cairo_push_group(cr);
    cairo_set_source(cr, painted);
    cairo_mask(cr, fromTop);
    cairo_pattern_t* faded = cairo_pop_group(cr);
    cairo_set_source(cr, faded);
    cairo_mask(cr, fromLeft);
    for (cairo_pattern_t* pattern : {painted, fromTop, fromLeft, faded}) {
        cairo_pattern_destroy(pattern);
    }
}

}  // namespace

const PaintTable& ScenePainter::table() {
    static const PaintTable table{
        {"backdrop",
         [](const CairoPen& pen, const PaintRequest& request) {
             const auto scene = [&] {
                 if (request.styleWord(1) == "lounge") {
                     lounge(pen, request);
                 } else {
                     town(pen, request);
                 }
             };
             if (request.styleWord(2) == "fade") {
                 fadingIn(pen, whole(request), scene);
             } else {
                 scene();
             }
         }},
        {"tile", tile},
        {"light", light},
        {"emblem", emblem},
    };
    return table;
}

}  // namespace platform
