#include "platform/art/ControlPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

struct Look {
    Rgba top;
    Rgba bottom;
    Rgba text;
    Rgba edge;
};

// The looks that a control's state word selects.
Look lookFor(std::string_view state) {
    if (state == "pressed") {
        return {Rgba::hex(0xe08a1e), Rgba::hex(0xb3610c), Rgba::hex(0x3a1e00), Rgba::hex(0x7a3f05)};
    }
    if (state == "selected" || state == "on") {
        return {Rgba::hex(0x6ae8d6), Rgba::hex(0x1f9c8b), Rgba::hex(0x063b34), Rgba::hex(0x0d6b5f)};
    }
    if (state == "disabled" || state == "off") {
        return {Rgba::hex(0xa9aeb6), Rgba::hex(0x6c727b), Rgba::hex(0xeceef1), Rgba::hex(0x50555c)};
    }
    return {Rgba::hex(0xffd873), Rgba::hex(0xf09a2c), Rgba::hex(0x4a2700), Rgba::hex(0xa85d0c)};
}

Box whole(const PaintRequest& request) {
    return {0, 0, static_cast<double>(request.size.width),
            static_cast<double>(request.size.height)};
}

double radiusFor(const Box& box, double most) {
    return std::min(most, box.shortSide() / 3);
}

double labelSize(const Box& box) {
    return std::clamp(box.h * 0.42, 8.0, 40.0);
}

// The chat panel's window, where its logs on the GPU layer are drawn over it.
Box panelWindow(const Box& box) {
    constexpr double kSide = 12;
    constexpr double kTop = 70;
    constexpr double kFoot = 91;
    return {box.x + kSide, box.y + kTop, box.w - 2 * kSide, box.h - kTop - kFoot};
}

void panel(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1.5);
    const bool windowed = request.styleWord(1) == "window";
    cairo_t* cr = pen.cairo();
    cairo_save(cr);
    if (windowed) {
        const Box window = panelWindow(box);
        cairo_rectangle(cr, box.x - 2, box.y - 2, box.w + 4, box.h + 4);
        cairo_rectangle(cr, window.x, window.y, window.w, window.h);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
    }
    const double radius = radiusFor(box, 18);
    pen.roundedRect(box, radius);
    // A dialog lets the screen beneath glimmer through; the chat panel hides the table.
    const double opacity = windowed ? 1.0 : 0.96;
    pen.fillVertical(box, Rgba::hex(0x34427e, opacity), Rgba::hex(0x1a2146, opacity));
    pen.stroke(Rgba::hex(0x9fb0ff, 0.6), 2);
    pen.sheen(box, radius, 0.12);
    cairo_restore(cr);
    if (windowed) {
        // Opaque, so the logs' lines read clearly over the table beneath.
        const Box window = panelWindow(box);
        cairo_rectangle(cr, window.x, window.y, window.w, window.h);
        cairo_set_source_rgb(cr, 0.04, 0.06, 0.16);
        cairo_fill(cr);
    }
    pen.label(request.label, box.inset(box.shortSide() * 0.1), labelSize(box) * 0.6,
              Rgba::hex(0xdfe6ff));
}

void screen(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const std::string_view mood = request.styleWord(1);
    cairo_t* cr = pen.cairo();
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    if (mood == "day") {
        pen.fillVertical(box, Rgba::hex(0x8cc4f0), Rgba::hex(0xf6dfae));
    } else if (mood == "night") {
        pen.fillVertical(box, Rgba::hex(0x0c1330), Rgba::hex(0x232a55));
    } else {
        pen.fillVertical(box, Rgba::hex(0x2a1f5c), Rgba::hex(0xb2557a));
    }
    cairo_new_path(cr);
    if (mood == "day") {
        pen.circle(box.w * 0.82, box.h * 0.12, box.shortSide() * 0.09);
        pen.fill(Rgba::hex(0xfff2b0, 0.9));
        cairo_new_path(cr);
        return;
    }
    // A moon and a scatter of stars; the scatter is fixed so that pictures never change.
    pen.circle(box.w * 0.8, box.h * 0.13, box.shortSide() * 0.08);
    pen.fill(Rgba::hex(0xfdf6d8, 0.92));
    cairo_new_path(cr);
    uint32_t seed = 2166136261u;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) % 1000 / 1000.0 * box.w;
        seed = seed * 1664525u + 1013904223u;
        const double y = (seed >> 8) % 1000 / 1000.0 * box.h * 0.6;
        pen.circle(x, y, 1 + (seed >> 4) % 3 * 0.6);
        pen.fill(Rgba::hex(0xffffff, 0.35 + (seed % 50) / 100.0));
        cairo_new_path(cr);
    }
    pen.label(request.label, box, labelSize(box) * 0.2, Rgba::hex(0xffffff, 0.8));
}

void strip(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(0.5);
    const bool selected = request.styleWord(1) == "selected";
    const double radius = radiusFor(box, 10);
    pen.roundedRect(box, radius);
    if (selected) {
        pen.fillVertical(box, Rgba::hex(0x5fd8c8, 0.95), Rgba::hex(0x238f82, 0.95));
    } else {
        pen.fillVertical(box, Rgba::hex(0x46528f, 0.9), Rgba::hex(0x2a3263, 0.9));
    }
    pen.stroke(Rgba::hex(0xc7d1ff, 0.45), 1);
    pen.label(request.label, box.inset(2), labelSize(box) * 0.8, Rgba::hex(0xffffff));
}

void button(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view state = request.styleWord(1);
    const Look look = lookFor(state);
    const bool pressed = state == "pressed";
    const bool disabled = state == "disabled";
    // A resting button stands on its shadow; pressed, it sinks onto it; disabled, it lies flat.
    const Box whole_ = whole(request).inset(1.5);
    const double lift = std::clamp(whole_.h * 0.06, 1.0, 4.0);
    Box box{whole_.x, whole_.y, whole_.w, whole_.h - lift};
    const double radius = radiusFor(box, 16);
    if (pressed) {
        box.y += lift;
    } else if (!disabled) {
        const Box shadow{box.x, box.y + lift, box.w, box.h};
        pen.roundedRect(shadow, radius);
        pen.fill(look.edge.withAlpha(0.9));
        cairo_new_path(pen.cairo());
    }
    pen.roundedRect(box, radius);
    pen.fillVertical(box, look.top, look.bottom);
    pen.stroke(look.edge, 1.5);
    if (!pressed && !disabled) {
        pen.sheen(box, radius, 0.35);
    }
    pen.label(request.label, box.inset(std::min(6.0, box.shortSide() * 0.12)), labelSize(box),
              disabled ? look.text.withAlpha(0.7) : look.text);
}

void tab(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view state = request.styleWord(1);
    const bool current = state == "selected" || state == "on" || state == "pressed";
    const Box box = whole(request).inset(1);
    const double radius = radiusFor(box, 12);
    pen.tabShape(box, radius);
    if (current) {
        pen.fillVertical(box, Rgba::hex(0xffd873), Rgba::hex(0xf0a53c));
        pen.stroke(Rgba::hex(0xa85d0c), 1.5);
    } else {
        pen.fillVertical(box, Rgba::hex(0x4a5896), Rgba::hex(0x2b3468));
        pen.stroke(Rgba::hex(0xaab6ff, 0.6), 1.5);
    }
    pen.label(request.label, box.inset(3), labelSize(box),
              current ? Rgba::hex(0x4a2700) : Rgba::hex(0xdfe6ff));
    if (current) {
        // The current tab carries a bright bar along its foot, readable beside its neighbours.
        const double barHeight = std::clamp(box.h * 0.08, 2.0, 5.0);
        const Box bar{box.x + box.w * 0.2, box.y + box.h - barHeight - 2, box.w * 0.6, barHeight};
        pen.roundedRect(bar, barHeight / 2);
        pen.fill(Rgba::hex(0xffffff, 0.95));
        cairo_new_path(pen.cairo());
    }
}

void arrow(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view direction = request.styleWord(1);
    const Look look = lookFor(request.styleWord(2));
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 14));
    pen.fillVertical(box, look.top, look.bottom);
    pen.stroke(look.edge, 1);
    cairo_t* cr = pen.cairo();
    const double s = box.shortSide() * 0.28;
    const double cx = box.cx();
    const double cy = box.cy();
    cairo_new_path(cr);
    if (direction == "left") {
        cairo_move_to(cr, cx - s, cy);
        cairo_line_to(cr, cx + s * 0.7, cy - s);
        cairo_line_to(cr, cx + s * 0.7, cy + s);
    } else if (direction == "right") {
        cairo_move_to(cr, cx + s, cy);
        cairo_line_to(cr, cx - s * 0.7, cy - s);
        cairo_line_to(cr, cx - s * 0.7, cy + s);
    } else if (direction == "up") {
        cairo_move_to(cr, cx, cy - s);
        cairo_line_to(cr, cx - s, cy + s * 0.7);
        cairo_line_to(cr, cx + s, cy + s * 0.7);
    } else {
        cairo_move_to(cr, cx, cy + s);
        cairo_line_to(cr, cx - s, cy - s * 0.7);
        cairo_line_to(cr, cx + s, cy - s * 0.7);
    }
    cairo_close_path(cr);
    pen.fill(look.text);
    cairo_new_path(cr);
}

void closeMark(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const double r = box.shortSide() / 2 - 1.5;
    pen.circle(box.cx(), box.cy(), r);
    pen.fillVertical(box, Rgba::hex(0xff7a6b), Rgba::hex(0xc8322b));
    pen.stroke(Rgba::hex(0xffffff, 0.85), 2);
    cairo_t* cr = pen.cairo();
    const double d = r * 0.45;
    cairo_move_to(cr, box.cx() - d, box.cy() - d);
    cairo_line_to(cr, box.cx() + d, box.cy() + d);
    cairo_move_to(cr, box.cx() + d, box.cy() - d);
    cairo_line_to(cr, box.cx() - d, box.cy() + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pen.stroke(Rgba::hex(0xffffff), std::max(2.0, r * 0.22));
}

void tickBox(const CairoPen& pen, const PaintRequest& request) {
    const bool ticked = request.styleWord(1) == "on";
    const Box whole_ = whole(request);
    const double side = std::min(whole_.h, whole_.w) - 2;
    const Box box{1, (whole_.h - side) / 2, side, side};
    pen.roundedRect(box, side * 0.2);
    pen.fillVertical(box, Rgba::hex(0xffffff), Rgba::hex(0xdde3f0));
    pen.stroke(Rgba::hex(0x3b4a86), std::max(1.0, side * 0.07));
    if (ticked) {
        cairo_t* cr = pen.cairo();
        cairo_move_to(cr, box.x + side * 0.2, box.y + side * 0.52);
        cairo_line_to(cr, box.x + side * 0.42, box.y + side * 0.75);
        cairo_line_to(cr, box.x + side * 0.82, box.y + side * 0.25);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        pen.stroke(Rgba::hex(0x1f9c6b), std::max(2.0, side * 0.14));
    }
    const Box text{side + 6, 0, whole_.w - side - 6, whole_.h};
    pen.label(request.label, text, whole_.h * 0.45, Rgba::hex(0xffffff));
}

void radio(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const double r = box.shortSide() / 2 - 1.5;
    pen.circle(box.cx(), box.cy(), r);
    pen.fillVertical(box, Rgba::hex(0xffffff), Rgba::hex(0xd9def0));
    pen.stroke(Rgba::hex(0x3b4a86), 2);
    if (request.styleWord(1) == "on") {
        pen.circle(box.cx(), box.cy(), r * 0.5);
        pen.fill(Rgba::hex(0xf0892c));
        cairo_new_path(pen.cairo());
    }
}

void veil(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    cairo_rectangle(pen.cairo(), box.x, box.y, box.w, box.h);
    pen.fill(Rgba::hex(0x000000, 0.45));
    cairo_new_path(pen.cairo());
}

void mask(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    pen.roundedRect(box, radiusFor(box, 12));
    pen.fill(Rgba::hex(0xffffff));
    cairo_new_path(pen.cairo());
}

void bubble(const CairoPen& pen, const PaintRequest& request) {
    const Box whole_ = whole(request);
    const double tail = std::min(8.0, whole_.h * 0.25);
    const Box box{1, 1, whole_.w - 2, whole_.h - tail - 1};
    pen.roundedRect(box, radiusFor(box, 10));
    cairo_t* cr = pen.cairo();
    cairo_move_to(cr, box.w * 0.3, box.y + box.h);
    cairo_line_to(cr, box.w * 0.36, whole_.h - 0.5);
    cairo_line_to(cr, box.w * 0.45, box.y + box.h);
    pen.fillVertical(whole_, Rgba::hex(0xffffff, 0.97), Rgba::hex(0xe5ebff, 0.97));
    pen.stroke(Rgba::hex(0x6d7cc4), 1);
}

void levelBar(const CairoPen& pen, const PaintRequest& request, bool vertical) {
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 12));
    cairo_pattern_t* gradient = vertical ? cairo_pattern_create_linear(0, box.y + box.h, 0, box.y)
                                         : cairo_pattern_create_linear(box.x, 0, box.x + box.w, 0);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.25, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgb(gradient, 0.6, 0.98, 0.82, 0.25);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.93, 0.33, 0.25);
    cairo_set_source(pen.cairo(), gradient);
    cairo_fill_preserve(pen.cairo());
    cairo_pattern_destroy(gradient);
    pen.stroke(Rgba::hex(0xffffff, 0.7), 1.5);
    pen.sheen(box, radiusFor(box, 12), 0.3);
}

void meter(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 12));
    pen.fillVertical(box, Rgba::hex(0x7ef0a0), Rgba::hex(0x27a85a));
    pen.stroke(Rgba::hex(0xffffff, 0.6), 1.5);
    pen.sheen(box, radiusFor(box, 12), 0.3);
}

void caption(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 10));
    pen.fillVertical(box, Rgba::hex(0x1b2250, 0.75), Rgba::hex(0x10163a, 0.75));
    pen.stroke(Rgba::hex(0xffd873, 0.55), 1);
    pen.label(request.label, box.inset(box.shortSide() * 0.12), labelSize(box) * 1.1,
              Rgba::hex(0xffe7a6));
}

void title(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, box.h / 2);
    pen.fillVertical(box, Rgba::hex(0x7a4cff, 0.9), Rgba::hex(0x3b1fa8, 0.9));
    pen.stroke(Rgba::hex(0xffd873), 2);
    pen.label(request.label, box.inset(4), box.h * 0.62, Rgba::hex(0xfff3cf));
}

void chair(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view part = request.styleWord(1);
    const Box box = whole(request).inset(2);
    const double radius = radiusFor(box, 16);
    pen.roundedRect(box, radius);
    if (part == "frame") {
        // The frame around an occupied seat: its middle stays open for the figure.
        pen.stroke(Rgba::hex(0xffd873, 0.9), 4);
        return;
    }
    if (part == "occupied") {
        pen.fillVertical(box, Rgba::hex(0x5a6ab3, 0.9), Rgba::hex(0x2d3670, 0.9));
        pen.stroke(Rgba::hex(0xc7d1ff, 0.5), 1.5);
        return;
    }
    const bool selected = part == "emptyselected";
    pen.fillVertical(box, selected ? Rgba::hex(0x4fc9b9, 0.75) : Rgba::hex(0x3c477f, 0.6),
                     selected ? Rgba::hex(0x1f8375, 0.75) : Rgba::hex(0x1e2550, 0.6));
    cairo_set_dash(pen.cairo(), std::array<double, 2>{8, 5}.data(), 2, 0);
    pen.stroke(Rgba::hex(0xc7d1ff, 0.7), 2);
    cairo_set_dash(pen.cairo(), nullptr, 0, 0);
}

void sortMark(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view order = request.styleWord(1);
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    const double s = box.shortSide() * 0.3;
    auto triangle = [&](bool up, Rgba colour) {
        const double y = up ? box.cy() - s * 0.35 : box.cy() + s * 0.35;
        const double d = up ? -s : s;
        cairo_move_to(cr, box.cx() - s, y);
        cairo_line_to(cr, box.cx() + s, y);
        cairo_line_to(cr, box.cx(), y + d);
        cairo_close_path(cr);
        pen.fill(colour);
        cairo_new_path(cr);
    };
    const Rgba lit = Rgba::hex(0xffd873);
    const Rgba dim = Rgba::hex(0xffffff, 0.3);
    triangle(true, order == "asc" ? lit : dim);
    triangle(false, order == "desc" ? lit : dim);
}

}  // namespace

const PaintTable& ControlPainter::table() {
    static const PaintTable table{
        {"panel", panel},
        {"screen", screen},
        {"strip", strip},
        {"button", button},
        {"tab", tab},
        {"arrow", arrow},
        {"close", closeMark},
        {"tick", tickBox},
        {"radio", radio},
        {"veil", veil},
        {"mask", mask},
        {"bubble", bubble},
        {"timebar", [](const CairoPen& p, const PaintRequest& r) { levelBar(p, r, false); }},
        {"levelbar", [](const CairoPen& p, const PaintRequest& r) { levelBar(p, r, true); }},
        {"meter", meter},
        {"caption", caption},
        {"title", title},
        {"chair", chair},
        {"sortmark", sortMark},
    };
    return table;
}

}  // namespace platform
