/*
 * Draws named one-colour pictures at whatever size the caller's box allows. draw finds the glyph's
 * function by name, opens an off-screen group, maps the unit square onto a centred square of the
 * box and hands the function a Unit carrying the context and the ink. The function adds shapes to
 * the current path and paints them through fill or stroke, which also clear the path. The finished
 * group is then painted onto the caller's surface. Cut-outs use the DEST_OUT operator, so a
 * function must return to OVER before it paints further parts.
 */
#include "platform/art/TableGlyphs.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

// Every glyph is drawn on a unit square, (0, 0) top left to (1, 1) bottom right, in its ink.
struct Unit {
    cairo_t* cr;
    Rgba ink;

    // alpha scales the ink's own alpha, so a faint part of a half-clear glyph becomes fainter
    // still.
    void source(double alpha = 1) const {
        cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a * alpha);
    }
    // Shapes gathered since the last paint are filled together, so overlapping ones do not darken
    // each other when the ink is partly clear.
    void fill(double alpha = 1) const {
        source(alpha);
        cairo_fill(cr);
    }
    // width is a fraction of the glyph's side: 0.1 is 4 pixels on a side of 40.
    void stroke(double width, double alpha = 1) const {
        source(alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Only extends the path; nothing shows until a fill or stroke follows. The same holds for the
    // other shape helpers.
    void poly(std::initializer_list<std::pair<double, double>> points) const {
        bool first = true;
        for (const auto& [x, y] : points) {
            first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            first = false;
        }
        cairo_close_path(cr);
    }
    // A closed outline of cubic curves from a starting point: each row is two control points
    // and the curve's end.
    void outline(std::pair<double, double> start,
                 std::initializer_list<std::array<double, 6>> curves) const {
        cairo_move_to(cr, start.first, start.second);
        for (const auto& c : curves) {
            cairo_curve_to(cr, c[0], c[1], c[2], c[3], c[4], c[5]);
        }
        cairo_close_path(cr);
    }
    // Each line is a subpath of its own, so two that share an end are not joined there; round caps
    // hide the gap.
    void line(double x0, double y0, double x1, double y1) const {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    }
    void disc(double cx, double cy, double r) const {
        // Without a new subpath cairo would draw a line from the current point to the start of the
        // arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_close_path(cr);
    }
    void rect(double x, double y, double w, double h) const { cairo_rectangle(cr, x, y, w, h); }
};

void house(const Unit& u) {
    u.poly({{0.5, 0.1}, {0.92, 0.48}, {0.08, 0.48}});
    u.fill();
    u.rect(0.18, 0.46, 0.64, 0.44);
    u.fill();
    u.rect(0.42, 0.6, 0.16, 0.3);
    u.fill(0.0);
    // The door and the window are cut out of the wall.
    cairo_set_operator(u.cr, CAIRO_OPERATOR_DEST_OUT);
    u.rect(0.42, 0.62, 0.16, 0.28);
    u.rect(0.24, 0.54, 0.12, 0.12);
    u.rect(0.64, 0.54, 0.12, 0.12);
    // For DEST_OUT only the alpha counts: 0.75 removes three quarters of the wall and leaves a
    // quarter of its ink.
    cairo_set_source_rgba(u.cr, 0, 0, 0, 0.75);
    cairo_fill(u.cr);
    // Back to normal painting, or the chimney would erase instead of draw.
    cairo_set_operator(u.cr, CAIRO_OPERATOR_OVER);
    u.rect(0.66, 0.16, 0.1, 0.2);
    u.fill();
}

void mask(const Unit& u) {
    u.outline({0.05, 0.38}, {{0.3, 0.22, 0.42, 0.3, 0.5, 0.36},
                             {0.58, 0.3, 0.7, 0.22, 0.95, 0.38},
                             {0.95, 0.62, 0.75, 0.72, 0.62, 0.64},
                             {0.55, 0.6, 0.45, 0.6, 0.38, 0.64},
                             {0.25, 0.72, 0.05, 0.62, 0.05, 0.38}});
    u.fill();
    cairo_set_operator(u.cr, CAIRO_OPERATOR_DEST_OUT);
    // Each eye is a disc flattened by the scale to half-axes of 0.11 and 0.066. The points are
    // transformed as they are added, so restoring the matrix before the fill keeps the shape.
    for (const double cx : {0.3, 0.7}) {
        cairo_save(u.cr);
        cairo_translate(u.cr, cx, 0.46);
        cairo_scale(u.cr, 1, 0.6);
        u.disc(0, 0, 0.11);
        cairo_restore(u.cr);
    }
    cairo_set_source_rgba(u.cr, 0, 0, 0, 1);
    cairo_fill(u.cr);
    cairo_set_operator(u.cr, CAIRO_OPERATOR_OVER);
    // Ribbons tied behind the head.
    u.line(0.05, 0.4, 0.0, 0.62);
    u.line(0.95, 0.4, 1.0, 0.62);
    u.stroke(0.06);
}

void shield(const Unit& u) {
    u.outline({0.5, 0.06}, {{0.64, 0.14, 0.8, 0.16, 0.88, 0.16},
                            {0.9, 0.56, 0.76, 0.8, 0.5, 0.94},
                            {0.24, 0.8, 0.1, 0.56, 0.12, 0.16},
                            {0.2, 0.16, 0.36, 0.14, 0.5, 0.06}});
    u.fill();
    cairo_set_operator(u.cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_new_sub_path(u.cr);
    // Ten points 36 degrees apart, starting straight up, alternate between the outer and inner
    // radius to make a five-pointed star. The first lands at (0.5, 0.24), and after the new
    // subpath its line_to acts as a move.
    for (int i = 0; i < 10; ++i) {
        const double angle = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? 0.22 : 0.09;
        cairo_line_to(u.cr, 0.5 + r * std::cos(angle), 0.46 + r * std::sin(angle));
    }
    cairo_close_path(u.cr);
    cairo_set_source_rgba(u.cr, 0, 0, 0, 0.8);
    cairo_fill(u.cr);
    cairo_set_operator(u.cr, CAIRO_OPERATOR_OVER);
}

void cross(const Unit& u) {
    u.rect(0.36, 0.1, 0.28, 0.8);
    u.rect(0.1, 0.36, 0.8, 0.28);
    // Both bars go into one fill, so the middle where they overlap is painted once.
    u.fill();
}

void crosshair(const Unit& u) {
    u.disc(0.5, 0.5, 0.32);
    u.stroke(0.08);
    u.line(0.5, 0.04, 0.5, 0.32);
    u.line(0.5, 0.68, 0.5, 0.96);
    u.line(0.04, 0.5, 0.32, 0.5);
    u.line(0.68, 0.5, 0.96, 0.5);
    u.stroke(0.08);
    u.disc(0.5, 0.5, 0.07);
    u.fill();
}

void dagger(const Unit& u) {
    u.poly({{0.8, 0.08}, {0.9, 0.18}, {0.44, 0.64}, {0.34, 0.54}});
    u.fill();
    u.line(0.22, 0.5, 0.48, 0.76);
    u.stroke(0.1);
    u.line(0.34, 0.64, 0.14, 0.84);
    u.stroke(0.12);
    u.disc(0.12, 0.87, 0.06);
    u.fill();
}

void ballot(const Unit& u) {
    u.rect(0.12, 0.5, 0.76, 0.42);
    u.fill();
    u.poly({{0.34, 0.1}, {0.7, 0.1}, {0.7, 0.56}, {0.34, 0.56}});
    u.fill(0.55);
    u.line(0.42, 0.34, 0.5, 0.44);
    u.line(0.5, 0.44, 0.64, 0.2);
    // The tick is two separate lines meeting at (0.5, 0.44), and the round caps close the corner
    // between them.
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.stroke(0.07);
    u.rect(0.3, 0.48, 0.4, 0.05);
    u.fill(0.0);
}

void magnifier(const Unit& u) {
    u.disc(0.42, 0.42, 0.26);
    u.stroke(0.1);
    // The faint glass has a radius of 0.2 and stops just inside the ring, whose stroke reaches in
    // to 0.21.
    u.disc(0.42, 0.42, 0.2);
    u.fill(0.3);
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.line(0.62, 0.62, 0.88, 0.88);
    u.stroke(0.14);
}

void syringe(const Unit& u) {
    cairo_save(u.cr);
    cairo_translate(u.cr, 0.5, 0.5);
    // The syringe is laid out upright round the origin with its needle pointing down. The turn of
    // 45 degrees anticlockwise sends the needle's tip to about (0.83, 0.83), the lower right.
    cairo_rotate(u.cr, -kPi / 4);
    u.rect(-0.14, -0.3, 0.28, 0.5);
    u.stroke(0.07);
    u.rect(-0.1, -0.05, 0.2, 0.22);
    u.fill(0.7);
    u.line(0, 0.2, 0, 0.46);
    u.stroke(0.04);
    u.line(-0.2, -0.3, 0.2, -0.3);
    u.line(0, -0.3, 0, -0.42);
    u.line(-0.1, -0.42, 0.1, -0.42);
    u.stroke(0.07);
    cairo_restore(u.cr);
}

void refresh(const Unit& u) {
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(u.cr);
    // The two arcs span 171 degrees each and leave gaps of 9 degrees between them. Stroking the
    // first before adding the second keeps cairo from linking them with a line.
    cairo_arc(u.cr, 0.5, 0.5, 0.3, -kPi * 0.2, kPi * 0.75);
    u.stroke(0.1);
    cairo_arc(u.cr, 0.5, 0.5, 0.3, kPi * 0.8, kPi * 1.75);
    u.stroke(0.1);
    u.poly({{0.82, 0.2}, {0.86, 0.46}, {0.62, 0.38}});
    u.fill();
    u.poly({{0.18, 0.8}, {0.14, 0.54}, {0.38, 0.62}});
    u.fill();
}

void scroll(const Unit& u) {
    u.rect(0.22, 0.12, 0.56, 0.76);
    u.fill();
    cairo_set_operator(u.cr, CAIRO_OPERATOR_DEST_OUT);
    for (const double y : {0.3, 0.46, 0.62}) {
        u.rect(0.32, y, 0.36, 0.06);
    }
    cairo_set_source_rgba(u.cr, 0, 0, 0, 0.8);
    cairo_fill(u.cr);
    // The cut lines are done, so the rolled ends below are drawn as ink again.
    cairo_set_operator(u.cr, CAIRO_OPERATOR_OVER);
    u.disc(0.22, 0.12, 0.08);
    u.disc(0.78, 0.88, 0.08);
    u.fill();
}

// Adds a star with its top point up and an inner radius of 0.42 r. It only extends the path, and
// the caller fills it.
void star(const Unit& u, double cx, double cy, double r) {
    cairo_new_sub_path(u.cr);
    for (int i = 0; i < 10; ++i) {
        const double angle = -kPi / 2 + i * kPi / 5;
        const double d = i % 2 == 0 ? r : r * 0.42;
        cairo_line_to(u.cr, cx + d * std::cos(angle), cy + d * std::sin(angle));
    }
    cairo_close_path(u.cr);
}

void wand(const Unit& u) {
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.line(0.16, 0.86, 0.58, 0.44);
    u.stroke(0.1);
    star(u, 0.68, 0.32, 0.26);
    u.fill();
    u.disc(0.24, 0.28, 0.05);
    u.disc(0.86, 0.72, 0.04);
    u.fill(0.8);
}

void people(const Unit& u) {
    u.disc(0.34, 0.32, 0.14);
    u.fill(0.7);
    // An arc from pi to 2 pi is the upper half of the circle, as y runs downwards. The fill closes
    // it with a straight line, making shoulders.
    cairo_arc(u.cr, 0.34, 0.8, 0.24, kPi, 2 * kPi);
    u.fill(0.7);
    u.disc(0.62, 0.36, 0.16);
    // The nearer figure comes last and at full ink, so it stands out from the fainter one behind.
    u.fill();
    cairo_arc(u.cr, 0.62, 0.9, 0.28, kPi, 2 * kPi);
    u.fill();
}

void note(const Unit& u) {
    u.disc(0.3, 0.74, 0.13);
    u.disc(0.72, 0.66, 0.13);
    u.fill();
    u.poly({{0.4, 0.74},
            {0.4, 0.2},
            {0.82, 0.12},
            {0.82, 0.66},
            {0.76, 0.66},
            {0.76, 0.26},
            {0.46, 0.32},
            {0.46, 0.74}});
    u.fill();
}

void noteOff(const Unit& u) {
    // note fills its shapes and so leaves an empty path, and the slash is stroked alone on top.
    note(u);
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.line(0.1, 0.1, 0.9, 0.9);
    u.stroke(0.1);
}

void boot(const Unit& u) {
    u.poly({{0.3, 0.08}, {0.56, 0.08}, {0.56, 0.5}, {0.86, 0.6}, {0.9, 0.8}, {0.24, 0.8}});
    u.fill();
    u.rect(0.22, 0.82, 0.7, 0.08);
    u.fill();
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.line(0.04, 0.6, 0.16, 0.6);
    u.line(0.06, 0.44, 0.18, 0.5);
    u.stroke(0.06, 0.8);
}

void microphone(const Unit& u) {
    cairo_save(u.cr);
    cairo_translate(u.cr, 0.5, 0.34);
    // Stretches the disc to a capsule 0.16 to each side and 0.24 up and down, spanning 0.1 to 0.58
    // in height.
    cairo_scale(u.cr, 1, 1.5);
    u.disc(0, 0, 0.16);
    cairo_restore(u.cr);
    u.fill();
    cairo_new_path(u.cr);
    // The lower half circle forms the cradle. Its lowest point is at 0.44 + 0.26 = 0.7, where the
    // stand begins, so the two radii and heights must change together.
    cairo_arc(u.cr, 0.5, 0.44, 0.26, 0, kPi);
    u.stroke(0.07);
    u.line(0.5, 0.7, 0.5, 0.86);
    u.line(0.34, 0.88, 0.66, 0.88);
    u.stroke(0.07);
}

void micSwitch(const Unit& u) {
    // Shares the plain microphone, so a change there also alters this glyph, micStop and micLeave.
    // The marks added here sit at its sides.
    microphone(u);
    u.poly({{0.02, 0.46}, {0.16, 0.34}, {0.16, 0.58}});
    u.poly({{0.98, 0.46}, {0.84, 0.34}, {0.84, 0.58}});
    u.fill();
}

void micStop(const Unit& u) {
    microphone(u);
    u.rect(0.66, 0.62, 0.3, 0.3);
    u.fill();
}

void micLeave(const Unit& u) {
    microphone(u);
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.line(0.68, 0.64, 0.94, 0.9);
    u.line(0.94, 0.64, 0.68, 0.9);
    u.stroke(0.08);
}

void list(const Unit& u) {
    for (const double y : {0.24, 0.5, 0.76}) {
        u.disc(0.16, y, 0.07);
        // y is the middle of the row, so the bar starts half its height above it to line up with
        // the dot.
        u.rect(0.32, y - 0.05, 0.56, 0.1);
    }
    u.fill();
}

void gift(const Unit& u) {
    u.rect(0.14, 0.38, 0.72, 0.18);
    u.rect(0.2, 0.56, 0.6, 0.34);
    u.fill();
    cairo_set_operator(u.cr, CAIRO_OPERATOR_DEST_OUT);
    u.rect(0.45, 0.38, 0.1, 0.52);
    // The ribbon keeps 40% of the ink, so it shows as a lighter band over the box and its lid.
    cairo_set_source_rgba(u.cr, 0, 0, 0, 0.6);
    cairo_fill(u.cr);
    cairo_set_operator(u.cr, CAIRO_OPERATOR_OVER);
    cairo_save(u.cr);
    for (const double side : {-1.0, 1.0}) {
        // Starts each loop of the bow afresh, or the stroke would show a line between them.
        cairo_new_sub_path(u.cr);
        cairo_arc(u.cr, 0.5 + side * 0.14, 0.26, 0.12, 0, 2 * kPi);
    }
    cairo_restore(u.cr);
    u.stroke(0.07);
}

void menu(const Unit& u) {
    for (const double y : {0.22, 0.46, 0.7}) {
        u.rect(0.14, y, 0.72, 0.11);
    }
    u.fill();
}

void play(const Unit& u) {
    u.poly({{0.26, 0.12}, {0.86, 0.5}, {0.26, 0.88}});
    u.fill();
}

void door(const Unit& u) {
    u.rect(0.12, 0.1, 0.46, 0.8);
    u.stroke(0.08);
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    u.line(0.4, 0.5, 0.82, 0.5);
    u.stroke(0.09);
    u.poly({{0.94, 0.5}, {0.74, 0.34}, {0.74, 0.66}});
    u.fill();
}

void megaphone(const Unit& u) {
    u.poly({{0.08, 0.38}, {0.28, 0.38}, {0.7, 0.14}, {0.7, 0.86}, {0.28, 0.62}, {0.08, 0.62}});
    u.fill();
    u.rect(0.24, 0.62, 0.1, 0.22);
    u.fill();
    cairo_set_line_cap(u.cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(u.cr);
    cairo_arc(u.cr, 0.7, 0.5, 0.2, -kPi / 3, kPi / 3);
    u.stroke(0.06);
}

void plane(const Unit& u) {
    u.poly({{0.06, 0.46}, {0.94, 0.1}, {0.66, 0.9}, {0.46, 0.6}});
    u.fill();
    u.poly({{0.46, 0.6}, {0.94, 0.1}, {0.4, 0.84}});
    // A second layer of opaque ink changes nothing where it covers the body, so the fold shows as
    // a paler strip only where it sticks out.
    u.fill(0.6);
}

void bolt(const Unit& u) {
    u.poly({{0.58, 0.04}, {0.2, 0.56}, {0.46, 0.56}, {0.38, 0.96}, {0.8, 0.4}, {0.54, 0.4}});
    u.fill();
}

using Drawing = std::function<void(const Unit&)>;

// The map is built on the first call and then reused. Its keys are literals, so the views stay
// valid, and a name must match exactly.
const std::unordered_map<std::string_view, Drawing>& glyphs() {
    static const std::unordered_map<std::string_view, Drawing> table{
        {"house", house},     {"mask", mask},           {"shield", shield},
        {"cross", cross},     {"crosshair", crosshair}, {"dagger", dagger},
        {"ballot", ballot},   {"magnifier", magnifier}, {"syringe", syringe},
        {"refresh", refresh}, {"scroll", scroll},       {"wand", wand},
        {"people", people},   {"note", note},           {"noteoff", noteOff},
        {"boot", boot},       {"mic", microphone},      {"micswitch", micSwitch},
        {"micstop", micStop}, {"micleave", micLeave},   {"list", list},
        {"gift", gift},       {"menu", menu},           {"play", play},
        {"door", door},       {"megaphone", megaphone}, {"plane", plane},
        {"bolt", bolt},
    };
    return table;
}

}  // namespace

// Returns false, with nothing drawn and the context untouched, for an unknown name or a box
// without area. Callers use this to fall back to words or to give the words the full width.
bool TableGlyphs::draw(const CairoPen& pen, std::string_view glyph, const Box& box, Rgba ink) {
    const auto found = glyphs().find(glyph);
    if (found == glyphs().end() || box.w <= 0 || box.h <= 0) {
        return false;
    }
    cairo_t* cr = pen.cairo();
    // The glyph is centred and never stretched: a box of 60 by 40 gives a side of 40 with 10 free
    // at the left and right.
    const double side = box.shortSide();
    cairo_save(cr);
    // cairo_save does not cover the path, so one left by the caller would otherwise be painted
    // with the glyph's first shape.
    cairo_new_path(cr);
    // Its own group, so the cut-outs of a glyph cut only the glyph.
    cairo_push_group(cr);
    // The move has to come before the scale, as its offsets are in the caller's units. Swapped,
    // they would be multiplied by side.
    cairo_translate(cr, box.cx() - side / 2, box.cy() - side / 2);
    cairo_scale(cr, side, side);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    found->second(Unit{cr, ink});
    // Ending the group also restores the state saved when it began, so the unit scale and any line
    // cap or operator the glyph set are gone before the paint.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

}  // namespace platform
