/*
 * Paints small pictures with cairo: grade badges, marks, place medals, body parts and the frames
 * of animated clips. The request's second style word picks the variant inside a painter, and an
 * unknown word falls to that painter's last branch, so something is still drawn. The painters keep
 * no state between calls; they share a box covering the whole picture, and they drop the path
 * between shapes. For the sweep clip, paintedPart reports which part of the frame has light on it,
 * and it must agree with what clip draws.
 */
#include "platform/art/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

// Cairo takes radians, and with y pointing down angles grow clockwise from the right: kPi to 2 *
// kPi is the upper half of a circle.
constexpr double kPi = std::numbers::pi;

// The box starts at 0, 0. Medal, figure and clip rely on that, using box.w and box.h directly as
// coordinates without adding box.x or box.y.
Box whole(const PaintRequest& request) {
    return {0, 0, static_cast<double>(request.size.width),
            static_cast<double>(request.size.height)};
}

// A fill leaves its path in place so that a stroke can follow it. Without this call the next shape
// would join the old path, and cairo_arc would draw a line to its start from the last point.
void clear(const CairoPen& pen) {
    cairo_new_path(pen.cairo());
}

// A gold disc behind a badge shape, so that every grade reads as a medal.
void badgeDisc(const CairoPen& pen, const Box& box, Rgba top, Rgba bottom) {
    pen.circle(box.cx(), box.cy(), box.shortSide() / 2 - 1);
    pen.fillVertical(box, top, bottom);
    // The rim is 5% of the short side but at least 1: a 40 pixel badge gets 2, a 16 pixel one gets
    // 1 instead of 0.8.
    pen.stroke(Rgba::hex(0xffffff, 0.8), std::max(1.0, box.shortSide() * 0.05));
}

void badge(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view shape = request.styleWord(1);
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    // The same radius as badgeDisc uses, so factors of r below 1 stay inside the disc.
    const double r = box.shortSide() / 2 - 1;
    const double cx = box.cx();
    const double cy = box.cy();
    if (shape == "star") {
        badgeDisc(pen, box, Rgba::hex(0x5a7bd8), Rgba::hex(0x2c3f8f));
        pen.star(cx, cy + r * 0.05, r * 0.78, r * 0.34, 5);
        pen.fill(Rgba::hex(0xffe27a));
    } else if (shape == "moon") {
        badgeDisc(pen, box, Rgba::hex(0x3a3f7d), Rgba::hex(0x1b1e45));
        pen.circle(cx, cy, r * 0.68);
        pen.fill(Rgba::hex(0xfff0b3));
        clear(pen);
        // A second circle, shifted up and right, covers part of the first and leaves a crescent.
        // Its colour is the midpoint of the disc's two gradient colours, so it blends in; change
        // them together.
        pen.circle(cx + r * 0.3, cy - r * 0.2, r * 0.58);
        pen.fill(Rgba::hex(0x2a2e61));
    } else if (shape == "sun" || shape == "supersun") {
        badgeDisc(pen, box, Rgba::hex(0xffb347), Rgba::hex(0xe0601b));
        const int rays = shape == "sun" ? 8 : 12;
        pen.star(cx, cy, r * 0.86, r * 0.5, rays);
        pen.fill(Rgba::hex(0xfff1a8));
        clear(pen);
        // The core's 0.42 is smaller than the star's inner radius of 0.5, so a pale ring stays
        // visible between the core and the rays.
        pen.circle(cx, cy, r * 0.42);
        pen.fill(shape == "sun" ? Rgba::hex(0xffd23f) : Rgba::hex(0xff5a36));
    } else if (shape == "taiji") {
        badgeDisc(pen, box, Rgba::hex(0x8a8f99), Rgba::hex(0x4a4e56));
        const double t = r * 0.78;
        pen.circle(cx, cy, t);
        pen.fill(Rgba::hex(0xffffff));
        clear(pen);
        // The dark half is one closed outline: down the right side of the big circle to the
        // bottom, back up to the centre around the right of the lower small circle, then around
        // the left of the upper one to the top. Each arc starts where the last ended. The upper
        // small circle thus ends up dark and the lower white, and the dots take the opposite
        // colours.
        cairo_arc(cr, cx, cy, t, -kPi / 2, kPi / 2);
        cairo_arc_negative(cr, cx, cy + t / 2, t / 2, kPi / 2, -kPi / 2);
        cairo_arc(cr, cx, cy - t / 2, t / 2, kPi / 2, 3 * kPi / 2);
        cairo_close_path(cr);
        pen.fill(Rgba::hex(0x111111));
        clear(pen);
        pen.circle(cx, cy - t / 2, t * 0.14);
        pen.fill(Rgba::hex(0xffffff));
        clear(pen);
        pen.circle(cx, cy + t / 2, t * 0.14);
        pen.fill(Rgba::hex(0x111111));
    } else if (shape == "diamond") {
        badgeDisc(pen, box, Rgba::hex(0x4fd6ff), Rgba::hex(0x1d7fb8));
        cairo_move_to(cr, cx, cy + r * 0.72);
        cairo_line_to(cr, cx - r * 0.68, cy - r * 0.12);
        cairo_line_to(cr, cx - r * 0.36, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 0.36, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 0.68, cy - r * 0.12);
        cairo_close_path(cr);
        pen.fillVertical(box, Rgba::hex(0xffffff), Rgba::hex(0xbdf3ff));
        pen.stroke(Rgba::hex(0x1d7fb8), 1);
    } else if (shape == "crown") {
        badgeDisc(pen, box, Rgba::hex(0xc04bff), Rgba::hex(0x6a1fb0));
        cairo_move_to(cr, cx - r * 0.62, cy + r * 0.45);
        cairo_line_to(cr, cx - r * 0.7, cy - r * 0.35);
        cairo_line_to(cr, cx - r * 0.32, cy);
        cairo_line_to(cr, cx, cy - r * 0.55);
        cairo_line_to(cr, cx + r * 0.32, cy);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.35);
        cairo_line_to(cr, cx + r * 0.62, cy + r * 0.45);
        cairo_close_path(cr);
        pen.fillVertical(box, Rgba::hex(0xffec8a), Rgba::hex(0xf0a21d));
        pen.stroke(Rgba::hex(0x7a4a00), 1);
    } else {
        // A plain player's head and shoulders.
        badgeDisc(pen, box, Rgba::hex(0x7fd18b), Rgba::hex(0x2f8f47));
        pen.circle(cx, cy - r * 0.22, r * 0.3);
        pen.fill(Rgba::hex(0xffffff));
        clear(pen);
        // The shoulders are an upper half disc whose top lies at cy + 0.10r, just below the head's
        // lowest point at cy + 0.08r, so the two stay apart.
        cairo_arc(cr, cx, cy + r * 0.62, r * 0.52, kPi, 2 * kPi);
        cairo_close_path(cr);
        pen.fill(Rgba::hex(0xffffff));
    }
    clear(pen);
}

void mark(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view what = request.styleWord(1);
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    if (what == "heart") {
        const double s = box.shortSide() / 2 - 1;
        // Both curves run between the bottom tip and the notch at the top, with mirrored control
        // points, so a change to one side needs the same change on the other.
        cairo_move_to(cr, box.cx(), box.cy() + s * 0.85);
        cairo_curve_to(cr, box.cx() - s * 1.6, box.cy() - s * 0.1, box.cx() - s * 0.6,
                       box.cy() - s * 1.1, box.cx(), box.cy() - s * 0.35);
        cairo_curve_to(cr, box.cx() + s * 0.6, box.cy() - s * 1.1, box.cx() + s * 1.6,
                       box.cy() - s * 0.1, box.cx(), box.cy() + s * 0.85);
        cairo_close_path(cr);
        pen.fillVertical(box, Rgba::hex(0xff8fb1), Rgba::hex(0xe0245e));
    } else {
        // Half a pixel of inset leaves room for the outer half of the 1 pixel outline.
        const Box tag = box.inset(0.5);
        pen.roundedRect(tag, tag.h / 2);
        pen.fillVertical(tag, Rgba::hex(0xff9f43), Rgba::hex(0xd9541e));
        pen.stroke(Rgba::hex(0xffffff, 0.8), 1);
        pen.label(request.label, tag.inset(std::min(3.0, tag.h * 0.15)), tag.h * 0.75,
                  Rgba::hex(0xffffff));
    }
    clear(pen);
}

void medal(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    // Only the label's first character counts, and an empty label means first place.
    const int place = request.label.empty() ? 1 : request.label.front() - '0';
    const Rgba tops[] = {Rgba::hex(0xffe27a), Rgba::hex(0xeef2f7), Rgba::hex(0xf0b27a)};
    const Rgba bottoms[] = {Rgba::hex(0xd99a0b), Rgba::hex(0x9aa5b5), Rgba::hex(0xa35a1e)};
    // The clamp keeps the index inside the three-colour arrays whatever the character is: "2"
    // gives 1, silver, and "7" gives 2, bronze.
    const int i = std::clamp(place, 1, 3) - 1;
    cairo_t* cr = pen.cairo();
    const double r = box.shortSide() * 0.36;
    // The ribbon narrows from the top edge to the middle and is painted first, so the disc hides
    // its end. In a 100 by 100 picture r is 36: the ribbon stops at 50 and the disc spans 26 to
    // 98.
    cairo_move_to(cr, box.cx() - r * 0.9, 0);
    cairo_line_to(cr, box.cx() - r * 0.2, box.cy());
    cairo_line_to(cr, box.cx() + r * 0.2, box.cy());
    cairo_line_to(cr, box.cx() + r * 0.9, 0);
    cairo_close_path(cr);
    pen.fill(Rgba::hex(0xd23b3b));
    clear(pen);
    const Box disc{box.cx() - r, box.h - 2 * r - 2, 2 * r, 2 * r};
    pen.circle(disc.cx(), disc.cy(), r);
    pen.fillVertical(disc, tops[i], bottoms[i]);
    pen.stroke(Rgba::hex(0xffffff), 2);
    pen.label(request.label, disc.inset(r * 0.3), r * 1.1, Rgba::hex(0x4a2700));
}

// Base figure parts: a soft silhouette in the body model's colours.
void figure(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view part = request.styleWord(1);
    const bool female = request.styleWord(2) == "female";
    const Box box = whole(request);
    const Rgba skin = Rgba::hex(0xf6d2b5);
    const Rgba cloth = female ? Rgba::hex(0xe86a9a) : Rgba::hex(0x4a78d8);
    cairo_t* cr = pen.cairo();
    if (part == "head") {
        pen.circle(box.cx(), box.cy() + box.h * 0.05, box.shortSide() * 0.36);
        pen.fill(skin);
        pen.stroke(Rgba::hex(0x8a5a3c, 0.6), 1.5);
        clear(pen);
        // The hair is an open arc that the fill closes with a straight line through the head's
        // centre. Its radius is slightly larger than the head's, so it covers the outline there.
        cairo_arc(cr, box.cx(), box.cy() + box.h * 0.05, box.shortSide() * 0.38, kPi, 2 * kPi);
        pen.fill(female ? Rgba::hex(0x5a2d1a) : Rgba::hex(0x2b1d14));
    } else if (part == "upbody") {
        pen.roundedRect(Box{box.w * 0.18, box.h * 0.05, box.w * 0.64, box.h * 0.9}, box.w * 0.18);
        pen.fillVertical(box, cloth, cloth.withAlpha(0.85));
        pen.stroke(Rgba::hex(0x000000, 0.25), 1.5);
    } else {
        // The legs span 0.28 to 0.48 and 0.52 to 0.72 of the width, mirrored about the middle with
        // a narrow gap.
        for (const double x : {0.28, 0.52}) {
            pen.roundedRect(Box{box.w * x, box.h * 0.02, box.w * 0.2, box.h * 0.94}, box.w * 0.08);
            pen.fill(female ? Rgba::hex(0x7a4fa0) : Rgba::hex(0x2e3a55));
            clear(pen);
        }
    }
    clear(pen);
}

// A sweep's light: a band of a third of the picture's width crossing it from beyond its left
// edge to beyond its right one; clear everywhere else.
Box sweepBand(const Box& box, double progress) {
    // At progress 0 the centre is at -0.2w and the band ends at -0.05w; at 1 it starts at 1.05w.
    // Both end frames are therefore empty, and the clip rests without light.
    const double centre = box.w * (progress * 1.4 - 0.2);
    return {centre - box.w * 0.15, 0, box.w * 0.3, box.h};
}

// The animated clips: each frame is a step of a short loop, and the last frame is the look
// the clip rests on.
void clip(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view motion = request.styleWord(1);
    const Box box = whole(request);
    const double p = request.progress();
    cairo_t* cr = pen.cairo();
    if (motion == "sweep") {
        const Box band = sweepBand(box, p);
        cairo_pattern_t* light = cairo_pattern_create_linear(band.x, 0, band.x + band.w, 0);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 0.97, 0.85, 0.35);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
        // Filling the whole box is harmless: beyond its ends the gradient continues its end stops,
        // which have zero alpha.
        cairo_rectangle(cr, 0, 0, box.w, box.h);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this releases only the one from
        // creation.
        cairo_pattern_destroy(light);
    } else if (motion == "spinner") {
        for (int i = 0; i < 12; ++i) {
            // Dots stand 30 degrees apart and make one full turn as progress goes from 0 to 1, so
            // the loop joins up. Opacity rises with i, from 0.2 to about 0.93, which puts the
            // brightest dot at the front of the clockwise motion.
            const double angle = i * kPi / 6 + p * 2 * kPi;
            const double r = box.shortSide() * 0.3;
            pen.circle(box.cx() + r * std::cos(angle), box.cy() + r * std::sin(angle),
                       box.shortSide() * 0.04);
            pen.fill(Rgba::hex(0xffffff, 0.2 + 0.8 * i / 12.0));
            clear(pen);
        }
        pen.label(request.label, Box{0, box.cy() + box.shortSide() * 0.4, box.w, 28}, 20,
                  Rgba::hex(0xffffff));
    } else {
        // A glowing pill that breathes: splash titles and hints.
        const double glow = 0.5 + 0.5 * std::sin(p * kPi);
        const Box pill = box.inset(box.shortSide() * 0.06);
        pen.roundedRect(pill, motion == "splash" ? pill.shortSide() / 2 : pill.h / 2);
        pen.fillVertical(pill, Rgba::hex(0x7a4cff, 0.55 + 0.4 * glow),
                         Rgba::hex(0x3b1fa8, 0.55 + 0.4 * glow));
        pen.stroke(Rgba::hex(0xffd873, 0.5 + 0.5 * glow), 2 + glow * 2);
        // Splash text fades in from 0.2 and is fully opaque from progress 0.8 on; other pills keep
        // their text solid.
        const double textAlpha = motion == "splash" ? std::min(1.0, 0.2 + p) : 1.0;
        pen.label(request.label, pill.inset(pill.shortSide() * 0.15), pill.h * 0.5,
                  Rgba::hex(0xfff3cf, textAlpha));
    }
    clear(pen);
}

}  // namespace

// An empty result means no narrower part is known, not that nothing was painted.
std::optional<Box> IconPainter::paintedPart(const PaintRequest& request) {
    if (request.styleWord(0) != "clip" || request.styleWord(1) != "sweep") {
        return std::nullopt;
    }
    const Box box = whole(request);
    const Box band = sweepBand(box, request.progress());
    // Clamping trims the band to the picture. With width 200 and progress 0.1 the band is -42 to
    // 18, giving a box from 0 to 18; at progress 0 both edges clamp to 0 and the box has no width.
    const double left = std::clamp(band.x, 0.0, box.w);
    const double right = std::clamp(band.x + band.w, 0.0, box.w);
    return Box{left, 0, right - left, box.h};
}

// Built once, on the first call. The "clip" key is also spelled out in paintedPart, so renaming it
// means changing both.
const PaintTable& IconPainter::table() {
    static const PaintTable table{
        {"badge", badge}, {"mark", mark}, {"medal", medal}, {"figure", figure}, {"clip", clip},
    };
    return table;
}

}  // namespace platform
