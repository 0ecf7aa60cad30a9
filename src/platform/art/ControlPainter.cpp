/*
 * Paints interface controls, one function per kind, within the size the request asks for. A table
 * ties a word to each painter; those that vary read their state, direction, mood or order from the
 * style words, and those with text take it from the request's label. The helpers in the controls
 * namespace settle state colours, corner radii, text size and the raised face. All drawing goes
 * through the one current path of the pen's context: fills keep it and strokes clear it, so a
 * shape that is filled but not stroked is followed by cairo_new_path before another shape begins.
 */
#include "platform/art/ControlPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace controls {

// The four colours stand in the order top, bottom, text, edge. A word that matches none of the
// tests, such as a misspelt one, gets the golden resting look at the end. The grey look has the
// same top and bottom, so its gradient comes out flat.
ControlLook lookFor(std::string_view state) {
    if (state == "pressed") {
        return {Rgba::hex(0xe08a1e), Rgba::hex(0xb3610c), Rgba::hex(0x3a1e00), Rgba::hex(0x7a3f05)};
    }
    if (state == "selected" || state == "on") {
        return {Rgba::hex(0x6ae8d6), Rgba::hex(0x1f9c8b), Rgba::hex(0x063b34), Rgba::hex(0x0d6b5f)};
    }
    if (state == "disabled" || state == "off") {
        return {Rgba::hex(0x9a9fa7), Rgba::hex(0x9a9fa7), Rgba::hex(0xeceef1), Rgba::hex(0x6c727b)};
    }
    return {Rgba::hex(0xffd873), Rgba::hex(0xf09a2c), Rgba::hex(0x4a2700), Rgba::hex(0xa85d0c)};
}

Box whole(const PaintRequest& request) {
    return {0, 0, static_cast<double>(request.size.width),
            static_cast<double>(request.size.height)};
}

// A third of the short side keeps small controls from turning into pills: with a limit of 18, a
// short side of 90 gets 18 and one of 30 gets 10.
double radiusFor(const Box& box, double most) {
    return std::min(most, box.shortSide() / 3);
}

// A box 40 high gives 16.8. The limits take over below a height of about 19 and above about 95;
// the pen may still shrink the text to fit its width.
double labelSize(const Box& box) {
    return std::clamp(box.h * 0.42, 8.0, 40.0);
}

// With a space 60 high the lift is 4.2, so the face is 55.8 high and leaves 4.2 of the lip showing
// below it. Pressed, the face moves down by 3.15 and only 1.05 of the lip shows; its foot then
// lies at 58.95, still within the space.
Box raisedFace(const CairoPen& pen, const Box& space, std::string_view state,
               const ControlLook& look, double mostRadius) {
    const bool pressed = state == "pressed";
    const bool disabled = state == "disabled";
    const double lift = std::clamp(space.h * 0.07, 1.0, 6.0);
    Box face{space.x, space.y, space.w, space.h - lift};
    const double radius = radiusFor(face, mostRadius);
    cairo_t* cr = pen.cairo();
    if (pressed) {
        face.y += lift * 0.75;
    }
    if (!disabled) {
        // The lip is painted before the face, which hides all of it but the strip at the foot.
        const Box lip{face.x, space.y + lift, face.w, space.h - lift};
        pen.roundedRect(lip, radius);
        pen.fill(look.edge);
        // The fill kept the lip's path; without this the face's gradient and outline would be
        // painted over the lip as well.
        cairo_new_path(cr);
    }
    pen.roundedRect(face, radius);
    pen.fillVertical(face, look.top, look.bottom);
    pen.stroke(look.edge, 1.5);
    if (!disabled) {
        // A thin light line under the top edge, and a shine, duller when pressed.
        pen.sheen(face, radius, pressed ? 0.15 : 0.4);
        // The radius shrinks by the same 1.5 as the box, so the light line runs parallel to the
        // face's edge round the corners.
        const Box rim = face.inset(1.5);
        pen.roundedRect(rim, std::max(0.0, radius - 1.5));
        pen.stroke(Rgba::hex(0xffffff, pressed ? 0.12 : 0.3), 1);
    }
    // Callers place their words in this box, so that the text sinks together with a pressed face.
    return face;
}

}  // namespace controls

namespace {

using Look = ControlLook;
using namespace controls;

void panel(const CairoPen& pen, const PaintRequest& request) {
    // The inset is half the width of the dark outline, so the outline just reaches the picture's
    // edge without being cut.
    const Box box = whole(request).inset(1.5);
    const double radius = radiusFor(box, 18);
    // Opaque, so that nothing of the screen beneath shows through a dialog or panel; framed
    // by a gold rim between a dark outline and a light inner line.
    pen.roundedRect(box, radius);
    pen.fillVertical(box, Rgba::hex(0x34427e), Rgba::hex(0x1a2146));
    pen.stroke(Rgba::hex(0x2a1600), 3);
    const double rimWidth = std::clamp(box.shortSide() * 0.012, 2.0, 4.0);
    // With a short side of 250 the rim is 3 wide and its centre line lies 2.5 in, so gold covers
    // from 1 to 4 and overlaps the inner half of the dark outline, which ends at 1.5.
    const Box rim = box.inset(rimWidth / 2 + 1);
    pen.roundedRect(rim, std::max(0.0, radius - 1));
    pen.stroke(Rgba::hex(0xe8b84a), rimWidth);
    pen.roundedRect(rim.inset(rimWidth / 2 + 1), std::max(0.0, radius - rimWidth - 2));
    pen.stroke(Rgba::hex(0xfff0c0, 0.35), 1);
    pen.sheen(box.inset(rimWidth + 1), radius, 0.1);
    pen.label(request.label, box.inset(box.shortSide() * 0.1), labelSize(box) * 0.6,
              Rgba::hex(0xdfe6ff));
}

void screen(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    // Any mood but night gets the violet and rose sky.
    const std::string_view mood = request.styleWord(1);
    cairo_t* cr = pen.cairo();
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    if (mood == "night") {
        pen.fillVertical(box, Rgba::hex(0x0c1330), Rgba::hex(0x232a55));
    } else {
        pen.fillVertical(box, Rgba::hex(0x2a1f5c), Rgba::hex(0xb2557a));
    }
    cairo_new_path(cr);
    // A moon and a scatter of stars; the scatter is fixed so that pictures never change.
    pen.circle(box.w * 0.8, box.h * 0.13, box.shortSide() * 0.08);
    pen.fill(Rgba::hex(0xfdf6d8, 0.92));
    cairo_new_path(cr);
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
    // platform. Changing the seed, the constants or the order of the draws moves the stars.
    uint32_t seed = 2166136261u;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The remainder gives a fraction from 0 to 0.999, so positions scale with the picture.
        // Heights are further cut to the upper 60 percent.
        const double x = (seed >> 8) % 1000 / 1000.0 * box.w;
        seed = seed * 1664525u + 1013904223u;
        const double y = (seed >> 8) % 1000 / 1000.0 * box.h * 0.6;
        // The remainder is taken before the product, so the radius is 1, 1.6 or 2.2 pixels
        // whatever the picture's size. The opacity below runs from 0.35 to 0.84.
        pen.circle(x, y, 1 + (seed >> 4) % 3 * 0.6);
        pen.fill(Rgba::hex(0xffffff, 0.35 + (seed % 50) / 100.0));
        cairo_new_path(cr);
    }
    // Text size is at most 8 here, a fifth of the upper limit in labelSize.
    pen.label(request.label, box, labelSize(box) * 0.2, Rgba::hex(0xffffff, 0.8));
}

void strip(const CairoPen& pen, const PaintRequest& request) {
    // Half a pixel of inset puts the line of width 1 exactly on the outermost row of pixels.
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
    const Box face = raisedFace(pen, whole(request).inset(1.5), state, look, 16);
    // The margin is 12 percent of the short side, but at most 6: a face 40 high gets 4.8.
    pen.label(request.label, face.inset(std::min(6.0, face.shortSide() * 0.12)), labelSize(face),
              state == "disabled" ? look.text.withAlpha(0.8) : look.text);
}

void tab(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view state = request.styleWord(1);
    // A pressed tab looks the same as the selected one, bar included.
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
    // The bar comes after the label, so it stays visible where the two overlap.
    if (current) {
        pen.currentMark(box);
    }
}

// The first word read is the direction and the second the state, unlike the other controls, where
// the state comes first. No label is drawn.
void arrow(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view direction = request.styleWord(1);
    const Look look = lookFor(request.styleWord(2));
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 14));
    pen.fillVertical(box, look.top, look.bottom);
    pen.stroke(look.edge, 1);
    cairo_t* cr = pen.cairo();
    // With a short side of 50, s is 14: the tip lies 14 from the centre, the base 9.8 on the other
    // side, and the base is 28 long.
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
    // The ring is 2 wide and centred on the circle, so this radius leaves half a pixel free at the
    // edge.
    const double r = box.shortSide() / 2 - 1.5;
    pen.circle(box.cx(), box.cy(), r);
    pen.fillVertical(box, Rgba::hex(0xff7a6b), Rgba::hex(0xc8322b));
    pen.stroke(Rgba::hex(0xffffff, 0.85), 2);
    cairo_t* cr = pen.cairo();
    // In a picture 40 square, r is 18.5, so the cross reaches about 8.3 from the centre each way
    // and its lines are about 4 thick. Both lines go into one path and are stroked together.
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
    // A request 200 by 32 gives a box of side 30 at (1, 1), and the text starts at 36 with a width
    // of 164. In a square request the text width falls below zero, and the label then draws
    // nothing.
    const double side = std::min(whole_.h, whole_.w) - 2;
    const Box box{1, (whole_.h - side) / 2, side, side};
    pen.roundedRect(box, side * 0.2);
    pen.fillVertical(box, Rgba::hex(0xffffff), Rgba::hex(0xdde3f0));
    pen.stroke(Rgba::hex(0x3b4a86), std::max(1.0, side * 0.07));
    if (ticked) {
        cairo_t* cr = pen.cairo();
        // The tick runs from the left, down to its low point and up to the right, in fractions of
        // the side, so it scales with the box.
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
        // The dot has half the ring's radius, and as it has no outline its path is cleared by
        // hand.
        pen.circle(box.cx(), box.cy(), r * 0.5);
        pen.fill(Rgba::hex(0xf0892c));
        cairo_new_path(pen.cairo());
    }
}

void veil(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    // Plain rectangle without inset or rounding, so the darkening reaches into the corners.
    cairo_rectangle(pen.cairo(), box.x, box.y, box.w, box.h);
    pen.fill(Rgba::hex(0x000000, 0.45));
    cairo_new_path(pen.cairo());
}

void mask(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    // Nothing is stroked here, so the shape can use the whole picture without an inset. The
    // corners outside the rounding are left unpainted.
    pen.roundedRect(box, radiusFor(box, 12));
    pen.fill(Rgba::hex(0xffffff));
    cairo_new_path(pen.cairo());
}

void levelBar(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 12));
    // The gradient runs upwards: offset 0 is the foot, in green, 0.6 is yellow and the top is red.
    // It is built by hand because fillVertical takes just two colours. The bar is painted at full
    // height; no level is read from the request.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y + box.h, 0, box.y);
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
    // Same outline and shine as the level bar, but one green throughout.
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 12));
    pen.fillVertical(box, Rgba::hex(0x7ef0a0), Rgba::hex(0x27a85a));
    pen.stroke(Rgba::hex(0xffffff, 0.6), 1.5);
    pen.sheen(box, radiusFor(box, 12), 0.3);
}

void caption(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1);
    pen.roundedRect(box, radiusFor(box, 10));
    // At three quarters opacity, whatever lies beneath shows through, unlike the panel.
    pen.fillVertical(box, Rgba::hex(0x1b2250, 0.75), Rgba::hex(0x10163a, 0.75));
    pen.stroke(Rgba::hex(0xffd873, 0.55), 1);
    pen.label(request.label, box.inset(box.shortSide() * 0.12), labelSize(box) * 1.1,
              Rgba::hex(0xffe7a6));
}

void title(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request).inset(1);
    // Half the height gives round ends; in a box taller than it is wide, the pen cuts the radius
    // to half the width.
    pen.roundedRect(box, box.h / 2);
    pen.fillVertical(box, Rgba::hex(0x7a4cff, 0.9), Rgba::hex(0x3b1fa8, 0.9));
    pen.stroke(Rgba::hex(0xffd873), 2);
    // The size follows the height directly, past the limit of 40 in labelSize; a long title is
    // shrunk by the pen to fit the width.
    pen.label(request.label, box.inset(4), box.h * 0.62, Rgba::hex(0xfff3cf));
}

void sortMark(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view order = request.styleWord(1);
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    const double s = box.shortSide() * 0.3;
    // The two triangles stand base to base with a gap between them. With a short side of 40, s is
    // 12: the bases lie 4.2 above and below the centre and the tips 16.2 away.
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
    // An order other than asc or desc leaves both dim.
    triangle(true, order == "asc" ? lit : dim);
    triangle(false, order == "desc" ? lit : dim);
}

}  // namespace

const PaintTable& ControlPainter::table() {
    // Built on the first call and shared from then on, so the reference stays valid. A new control
    // needs its painter above and an entry here.
    static const PaintTable table{
        {"panel", panel}, {"screen", screen},   {"strip", strip},     {"button", button},
        {"tab", tab},     {"arrow", arrow},     {"close", closeMark}, {"tick", tickBox},
        {"radio", radio}, {"veil", veil},       {"mask", mask},       {"levelbar", levelBar},
        {"meter", meter}, {"caption", caption}, {"title", title},     {"sortmark", sortMark},
    };
    return table;
}

}  // namespace platform
