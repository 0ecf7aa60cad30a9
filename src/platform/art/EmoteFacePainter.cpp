/*
 * Draws emote faces by putting together a head, two eyes, a mouth and an extra mark, with the
 * emote's words on a ribbon below. The style words choose the head and a named expression, and the
 * expression picks the other parts from a fixed table. The features are drawn in units of the
 * face's radius around its centre, because face moves and scales the context first; the ribbon is
 * drawn in pixels after that is undone. Each feature builds a path and then uses it up with a fill
 * or stroke, so the next one starts clean.
 */
#include "platform/art/EmoteFacePainter.h"

#include "platform/art/TableGlyphs.h"
#include "platform/art/TableStyle.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

// Adding a value to one of these enums also needs a case in the matching switch below, which has
// no default branch.
enum class Eyes { Dot, Happy, Wide, Angry, Closed, Wink, Star, Heart, Squint, Side };
enum class Mouth { Smile, Grin, Oh, Frown, Wail, Flat, Smirk, Kiss, Fangs, Wavy };
enum class Sign {
    None,
    Exclaim,
    Question,
    Tears,
    Sweat,
    Blush,
    Sleep,
    Notes,
    Cup,
    Fist,
    Cloud,
    Bowl,
    Sparkle,
    Shades,
    Vein
};

// Parts are combined freely, so a new emote usually needs just a new row in the table and no new
// drawing.
struct Expression {
    Eyes eyes;
    Mouth mouth;
    Sign sign;
};

const Expression& expressionOf(std::string_view name) {
    // The keys are views of string literals, which live as long as the program. The table is built
    // once, so the references handed out stay valid.
    static const std::unordered_map<std::string_view, Expression> faces{
        {"exclaim", {Eyes::Wide, Mouth::Oh, Sign::Exclaim}},
        {"help", {Eyes::Squint, Mouth::Wail, Sign::Sweat}},
        {"threat", {Eyes::Angry, Mouth::Fangs, Sign::Vein}},
        {"reason", {Eyes::Side, Mouth::Flat, Sign::Question}},
        {"admire", {Eyes::Star, Mouth::Grin, Sign::Sparkle}},
        {"persuade", {Eyes::Happy, Mouth::Smile, Sign::Sparkle}},
        {"confess", {Eyes::Closed, Mouth::Wavy, Sign::Sweat}},
        {"flirt", {Eyes::Wink, Mouth::Kiss, Sign::Blush}},
        {"hero", {Eyes::Dot, Mouth::Smirk, Sign::Shades}},
        {"cry", {Eyes::Closed, Mouth::Wail, Sign::Tears}},
        {"laugh", {Eyes::Happy, Mouth::Grin, Sign::None}},
        {"stare", {Eyes::Wide, Mouth::Flat, Sign::None}},
        {"rage", {Eyes::Angry, Mouth::Frown, Sign::Vein}},
        {"cheers", {Eyes::Happy, Mouth::Grin, Sign::Cup}},
        {"sing", {Eyes::Closed, Mouth::Oh, Sign::Notes}},
        {"duel", {Eyes::Angry, Mouth::Smirk, Sign::Fist}},
        {"unlucky", {Eyes::Closed, Mouth::Frown, Sign::Cloud}},
        {"sly", {Eyes::Side, Mouth::Smirk, Sign::None}},
        {"sleep", {Eyes::Closed, Mouth::Oh, Sign::Sleep}},
        {"eat", {Eyes::Happy, Mouth::Oh, Sign::Bowl}},
        {"worship", {Eyes::Heart, Mouth::Grin, Sign::Blush}},
        {"sweat", {Eyes::Squint, Mouth::Wavy, Sign::Sweat}},
        {"shy", {Eyes::Closed, Mouth::Smile, Sign::Blush}},
        {"surprise", {Eyes::Wide, Mouth::Oh, Sign::Exclaim}},
    };
    const auto found = faces.find(name);
    // An unknown name gets the laughing face. The row for laugh must therefore stay, or at() would
    // throw.
    return found == faces.end() ? faces.at("laugh") : found->second;
}

// Every feature is drawn on a face of radius 1 centred at (0, 0).
constexpr Rgba kFeature = Rgba::hex(0x4a2108);

void strokeFeature(cairo_t* cr, double width, Rgba colour = kFeature) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Unlike the pen's own fill, this one clears the path, so a shape that needs both a fill and an
// outline has to be built twice.
void fillFeature(cairo_t* cr, Rgba colour = kFeature) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_fill(cr);
}

void path(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, bool closed) {
    // With no current point, the first cairo_line_to acts as a move, so the loop needs no special
    // first step.
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points) {
        cairo_line_to(cr, x, y);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

void disc(cairo_t* cr, double x, double y, double r) {
    // The new sub-path stops cairo from drawing a line from the previous point to the circle. That
    // lets callers collect several discs and paint them in one go.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// The y axis points down, so -0.2 lies above the centre. The left flag means the viewer's left,
// where x is negative; shapes that aren't symmetric use it to mirror themselves.
void eye(cairo_t* cr, Eyes eyes, double x, bool left) {
    const double y = -0.2;
    switch (eyes) {
        case Eyes::Dot:
            disc(cr, x, y, 0.11);
            fillFeature(cr);
            break;
        case Eyes::Happy:
            // With y pointing down, angles from 1.1 to 1.9 pi pass over the top, which gives an
            // arch.
            cairo_arc(cr, x, y + 0.06, 0.13, kPi * 1.1, kPi * 1.9);
            strokeFeature(cr, 0.07);
            break;
        case Eyes::Wide:
            disc(cr, x, y, 0.17);
            fillFeature(cr, Rgba::hex(0xffffff));
            // The white fill used up the first disc, so it is built again for its outline.
            disc(cr, x, y, 0.17);
            strokeFeature(cr, 0.04);
            disc(cr, x, y + 0.02, 0.07);
            fillFeature(cr);
            break;
        case Eyes::Angry:
            // The brow's outer end is the higher one, 0.14 above the eye line against 0.02 at the
            // nose, so the two brows slope down towards each other.
            cairo_move_to(cr, x - 0.16, y - (left ? 0.14 : 0.02));
            cairo_line_to(cr, x + 0.16, y - (left ? 0.02 : 0.14));
            strokeFeature(cr, 0.07);
            disc(cr, x, y + 0.06, 0.08);
            fillFeature(cr);
            break;
        case Eyes::Closed:
            // From 0.1 to 0.9 pi the arc passes through the bottom, so the lid hangs down, the
            // reverse of the happy eye.
            cairo_arc(cr, x, y - 0.06, 0.13, kPi * 0.1, kPi * 0.9);
            strokeFeature(cr, 0.07);
            break;
        case Eyes::Wink:
            // The viewer's left eye stays open and the right one shuts in the happy arch.
            if (left) {
                disc(cr, x, y, 0.11);
                fillFeature(cr);
            } else {
                cairo_arc(cr, x, y + 0.06, 0.13, kPi * 1.1, kPi * 1.9);
                strokeFeature(cr, 0.07);
            }
            break;
        case Eyes::Star:
            cairo_new_sub_path(cr);
            // Ten corners, 36 degrees apart, alternate between the radii 0.18 and 0.08, beginning
            // with a point straight up.
            for (int i = 0; i < 10; ++i) {
                const double a = -kPi / 2 + i * kPi / 5;
                const double r = i % 2 == 0 ? 0.18 : 0.08;
                cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            }
            cairo_close_path(cr);
            fillFeature(cr, Rgba::hex(0xffc21a));
            break;
        case Eyes::Heart:
            // Starts at the lower tip, runs up round the left lobe to the notch at the top and
            // comes back down the right lobe.
            cairo_move_to(cr, x, y + 0.14);
            cairo_curve_to(cr, x - 0.3, y - 0.02, x - 0.12, y - 0.24, x, y - 0.08);
            cairo_curve_to(cr, x + 0.12, y - 0.24, x + 0.3, y - 0.02, x, y + 0.14);
            fillFeature(cr, Rgba::hex(0xe0245e));
            break;
        case Eyes::Squint:
            // Each eye is an angle whose corner points to the nose, so the left one looks like >
            // and the right one like <.
            cairo_move_to(cr, x + (left ? -0.14 : 0.14), y - 0.1);
            cairo_line_to(cr, x + (left ? 0.12 : -0.12), y);
            cairo_line_to(cr, x + (left ? -0.14 : 0.14), y + 0.1);
            strokeFeature(cr, 0.07);
            break;
        case Eyes::Side:
            disc(cr, x, y, 0.15);
            fillFeature(cr, Rgba::hex(0xffffff));
            // The pupil moves to the same side in both eyes, not mirrored, so that the face looks
            // to the viewer's right. The line drawn next is a lid across the upper part of the
            // eye.
            disc(cr, x + 0.07, y + 0.02, 0.07);
            fillFeature(cr);
            cairo_move_to(cr, x - 0.18, y - 0.12);
            cairo_line_to(cr, x + 0.18, y - 0.12);
            strokeFeature(cr, 0.05);
            break;
    }
}

void mouth(cairo_t* cr, Mouth shape) {
    // The mouth's base line lies below the centre; the shapes are placed relative to it.
    const double y = 0.34;
    switch (shape) {
        case Mouth::Smile:
            cairo_arc(cr, 0, y - 0.12, 0.26, kPi * 0.15, kPi * 0.85);
            strokeFeature(cr, 0.07);
            break;
        case Mouth::Grin:
            cairo_move_to(cr, -0.34, y - 0.08);
            cairo_curve_to(cr, -0.2, y + 0.36, 0.2, y + 0.36, 0.34, y - 0.08);
            cairo_close_path(cr);
            fillFeature(cr, Rgba::hex(0x7a1a1a));
            // The teeth are a white bar laid over the dark opening, narrower than it: 0.52 against
            // 0.68 at the top.
            cairo_rectangle(cr, -0.26, y - 0.07, 0.52, 0.07);
            fillFeature(cr, Rgba::hex(0xffffff));
            break;
        case Mouth::Oh:
            cairo_save(cr);
            cairo_translate(cr, 0, y + 0.02);
            cairo_scale(cr, 0.75, 1);
            disc(cr, 0, 0, 0.15);
            // Cairo stores path points already transformed, so the squeezed disc stays an ellipse,
            // about 0.11 by 0.15, when the scale is undone before the fill.
            cairo_restore(cr);
            fillFeature(cr, Rgba::hex(0x7a1a1a));
            break;
        case Mouth::Frown:
            // The circle's centre lies below the mouth line and the arc passes over its top, which
            // turns the corners down.
            cairo_arc(cr, 0, y + 0.2, 0.22, kPi * 1.2, kPi * 1.8);
            strokeFeature(cr, 0.07);
            break;
        case Mouth::Wail:
            cairo_move_to(cr, -0.3, y + 0.18);
            cairo_curve_to(cr, -0.2, y - 0.22, 0.2, y - 0.22, 0.3, y + 0.18);
            cairo_close_path(cr);
            fillFeature(cr, Rgba::hex(0x7a1a1a));
            break;
        case Mouth::Flat:
            cairo_move_to(cr, -0.2, y);
            cairo_line_to(cr, 0.2, y);
            strokeFeature(cr, 0.07);
            break;
        case Mouth::Smirk:
            cairo_move_to(cr, -0.24, y + 0.04);
            cairo_curve_to(cr, -0.05, y + 0.1, 0.15, y + 0.04, 0.28, y - 0.1);
            strokeFeature(cr, 0.07);
            break;
        case Mouth::Kiss:
            // Two bulges to the right, one above the other, form pursed lips seen from the side.
            cairo_move_to(cr, 0.02, y - 0.1);
            cairo_curve_to(cr, 0.16, y - 0.06, 0.16, y + 0.0, 0.02, y + 0.02);
            cairo_curve_to(cr, 0.16, y + 0.04, 0.16, y + 0.1, 0.02, y + 0.14);
            strokeFeature(cr, 0.06, Rgba::hex(0xc0284a));
            break;
        case Mouth::Fangs:
            cairo_move_to(cr, -0.3, y);
            cairo_line_to(cr, 0.3, y);
            cairo_line_to(cr, 0.22, y + 0.16);
            cairo_line_to(cr, -0.22, y + 0.16);
            cairo_close_path(cr);
            fillFeature(cr, Rgba::hex(0x7a1a1a));
            // The teeth hang from the upper edge and are 0.12 long, so they end within the
            // opening, which is 0.16 deep.
            for (const double x : {-0.18, 0.18}) {
                cairo_move_to(cr, x - 0.06, y);
                cairo_line_to(cr, x + 0.06, y);
                cairo_line_to(cr, x, y + 0.12);
                cairo_close_path(cr);
                fillFeature(cr, Rgba::hex(0xffffff));
            }
            break;
        case Mouth::Wavy:
            cairo_move_to(cr, -0.26, y);
            // Four steps of 0.13 lead from -0.26 to 0.26, and the odd corners lie 0.07 lower.
            for (int i = 1; i <= 4; ++i) {
                cairo_line_to(cr, -0.26 + i * 0.13, y + (i % 2 == 0 ? 0 : 0.07));
            }
            strokeFeature(cr, 0.06);
            break;
    }
}

// Takes the pen instead of the bare context because three marks are handed on to
// TableGlyphs::draw. Many marks lie partly or wholly outside the face's radius of 1, so the caller
// must leave room around it.
void sign(const CairoPen& pen, Sign mark) {
    cairo_t* cr = pen.cairo();
    const Rgba blue = Rgba::hex(0x5ab4ff);
    switch (mark) {
        case Sign::None:
            break;
        case Sign::Exclaim:
            // The bar and its dot are one path and share the fill.
            cairo_rectangle(cr, 0.78, -1.0, 0.14, 0.4);
            disc(cr, 0.85, -0.46, 0.08);
            fillFeature(cr, Rgba::hex(0xe0262e));
            break;
        case Sign::Question:
            TableGlyphs::draw(pen, "magnifier", {0.5, -1.05, 0.55, 0.55}, Rgba::hex(0x3a4a8a));
            break;
        case Sign::Tears:
            for (const double x : {-0.4, 0.4}) {
                // Each tear starts as a point just under its eye, at -0.05, and widens to a round
                // foot at 0.35.
                cairo_move_to(cr, x, -0.05);
                cairo_curve_to(cr, x - 0.12, 0.2, x - 0.06, 0.35, x, 0.35);
                cairo_curve_to(cr, x + 0.06, 0.35, x + 0.12, 0.2, x, -0.05);
                fillFeature(cr, blue);
            }
            break;
        case Sign::Sweat:
            cairo_move_to(cr, 0.72, -0.7);
            cairo_curve_to(cr, 0.56, -0.42, 0.62, -0.28, 0.72, -0.28);
            cairo_curve_to(cr, 0.82, -0.28, 0.88, -0.42, 0.72, -0.7);
            fillFeature(cr, blue);
            break;
        case Sign::Blush:
            for (const double x : {-0.55, 0.55}) {
                // The disc is flattened to 0.16 by 0.088 while the path is built; the fill then
                // happens in the restored face units. At 0.7 opacity the cheek's own colour shows
                // through.
                cairo_save(cr);
                cairo_translate(cr, x, 0.12);
                cairo_scale(cr, 1, 0.55);
                disc(cr, 0, 0, 0.16);
                cairo_restore(cr);
                fillFeature(cr, Rgba::hex(0xff6f8f, 0.7));
            }
            break;
        case Sign::Sleep:
            // Two letters Z, the second smaller and higher.
            path(cr, {{0.5, -0.85}, {0.8, -0.85}, {0.5, -0.55}, {0.8, -0.55}}, false);
            path(cr, {{0.85, -1.1}, {1.05, -1.1}, {0.85, -0.9}, {1.05, -0.9}}, false);
            strokeFeature(cr, 0.07, Rgba::hex(0x5a6ad8));
            break;
        case Sign::Notes:
            TableGlyphs::draw(pen, "note", {0.5, -1.1, 0.6, 0.6}, Rgba::hex(0x6a3ad8));
            break;
        case Sign::Cup:
            // A raised mug of beer with its head of foam.
            cairo_rectangle(cr, 0.55, 0.3, 0.4, 0.55);
            fillFeature(cr, Rgba::hex(0xf0a81a));
            cairo_arc(cr, 0.95, 0.55, 0.14, -kPi / 2, kPi / 2);
            strokeFeature(cr, 0.06, Rgba::hex(0xc07a10));
            // The foam comes last so that it covers the mug's upper edge at 0.3. Its three discs
            // overlap and are filled together after the loop.
            for (const double x : {0.6, 0.75, 0.9}) {
                disc(cr, x, 0.3, 0.09);
            }
            fillFeature(cr, Rgba::hex(0xffffff));
            break;
        case Sign::Fist:
            TableGlyphs::draw(pen, "dagger", {0.45, -1.05, 0.65, 0.65}, Rgba::hex(0x8a94a8));
            break;
        case Sign::Cloud:
            // One fill after the loop covers all three discs. Filled one by one at 0.9 opacity,
            // the overlaps would come out darker.
            for (const auto& [x, r] :
                 {std::pair{-0.2, 0.2}, std::pair{0.1, 0.26}, std::pair{0.4, 0.2}}) {
                disc(cr, x, -1.0, r);
            }
            fillFeature(cr, Rgba::hex(0x6a7080, 0.9));
            break;
        case Sign::Bowl:
            // From 0 to pi the arc is the lower half of a circle, and closing it draws the flat
            // rim.
            cairo_arc(cr, 0.55, 0.55, 0.32, 0, kPi);
            cairo_close_path(cr);
            fillFeature(cr, Rgba::hex(0xd94a3a));
            cairo_move_to(cr, 0.5, 0.5);
            cairo_line_to(cr, 0.95, -0.05);
            cairo_move_to(cr, 0.62, 0.5);
            cairo_line_to(cr, 1.0, 0.02);
            strokeFeature(cr, 0.05, Rgba::hex(0x8a5a2a));
            break;
        case Sign::Sparkle:
            for (const auto& [x, y, r] :
                 {std::tuple{0.8, -0.8, 0.2}, std::tuple{-0.85, -0.65, 0.14}}) {
                // The arms are thin diamonds, 0.3 as wide as they are long: a star of radius 0.2
                // has arms reaching 0.06 to each side of their axis.
                const double w = r * 0.3;
                path(cr, {{x, y - r}, {x + w, y}, {x, y + r}, {x - w, y}}, true);
                path(cr, {{x - r, y}, {x, y + w}, {x + r, y}, {x, y - w}}, true);
                fillFeature(cr, Rgba::hex(0xffd21a));
            }
            break;
        case Sign::Shades:
            // The lenses span -0.34 to -0.08 in height and so hide the dot eyes of the hero face.
            // This works because marks are drawn after the eyes.
            for (const double x : {-0.34, 0.34}) {
                cairo_rectangle(cr, x - 0.24, -0.34, 0.48, 0.26);
            }
            cairo_rectangle(cr, -0.1, -0.3, 0.2, 0.06);
            fillFeature(cr, Rgba::hex(0x1a1a22));
            break;
        case Sign::Vein:
            // One curve is turned by a quarter four times around (0.62, -0.62). The path survives
            // each restore, so a single stroke after the loop draws all four in the same width.
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, 0.62, -0.62);
                cairo_rotate(cr, i * kPi / 2);
                cairo_move_to(cr, 0.06, 0.06);
                cairo_curve_to(cr, 0.1, 0.2, 0.2, 0.1, 0.24, 0.18);
                cairo_restore(cr);
            }
            strokeFeature(cr, 0.06, Rgba::hex(0xe0262e));
            break;
    }
}

// The face of a tab: a plain smiling sun of a face, a sun with rays, a moon with its crescent,
// or a detective in a checked cap.
void head(const CairoPen& pen, std::string_view tribe) {
    // The golden colours set here serve any tribe but sun and moon, so a detective or an unknown
    // word gets the plain face.
    cairo_t* cr = pen.cairo();
    Rgba top = Rgba::hex(0xffe98a);
    Rgba bottom = Rgba::hex(0xf5a623);
    if (tribe == "sun") {
        // Twelve wedges, 30 degrees apart, with their wide ends at 1.2 radii. Their tips at 0.9
        // vanish under the disc, which is why the rays are drawn before it.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_move_to(cr, 1.2 * std::cos(a - 0.14), 1.2 * std::sin(a - 0.14));
            cairo_line_to(cr, 1.2 * std::cos(a + 0.14), 1.2 * std::sin(a + 0.14));
            cairo_line_to(cr, 0.9 * std::cos(a), 0.9 * std::sin(a));
            cairo_close_path(cr);
        }
        fillFeature(cr, Rgba::hex(0xff8a1a));
        top = Rgba::hex(0xffd35a);
        bottom = Rgba::hex(0xff7a1a);
    } else if (tribe == "moon") {
        top = Rgba::hex(0xe8ecff);
        bottom = Rgba::hex(0x9aa6e8);
    }
    disc(cr, 0, 0, 1);
    // The light spot lies up and to the left, 0.5 from the centre, so a gradient radius of 1.5
    // reaches its last colour just at the far edge of the disc. The pen keeps the path, and the
    // stroke below uses it for the outline.
    pen.fillRadial(-0.3, -0.4, 1.5, top, bottom);
    cairo_set_source_rgba(cr, 0.5, 0.25, 0.05, 0.6);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    if (tribe == "moon") {
        // The crescent is a pale disc partly covered by a smaller one, shifted up and to the
        // right.
        cairo_arc(cr, 0.55, -0.75, 0.3, 0, 2 * kPi);
        fillFeature(cr, Rgba::hex(0xfff2b0));
        cairo_arc(cr, 0.66, -0.82, 0.24, 0, 2 * kPi);
        fillFeature(cr, Rgba::hex(0xc8d0ff));
    } else if (tribe == "detective") {
        // The cap is a closed dome over the top of the face, with a band laid across its lower
        // edge.
        cairo_move_to(cr, -1.05, -0.5);
        cairo_curve_to(cr, -0.9, -1.25, 0.9, -1.25, 1.05, -0.5);
        cairo_close_path(cr);
        fillFeature(cr, Rgba::hex(0x8a5a34));
        cairo_rectangle(cr, -1.15, -0.56, 2.3, 0.14);
        fillFeature(cr, Rgba::hex(0x5a3a1e));
    }
}

void face(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view tribe = request.styleWord(1);
    const Expression& expression = expressionOf(request.styleWord(2));
    // The last style word is read instead of a fixed position, so pressed is found however many
    // words come before it. The request must carry at least one word.
    const bool pressed = request.styleWords().back() == "pressed";
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    if (pressed) {
        pen.roundedRect(box.inset(2), 18);
        pen.fillRadial(box.cx(), box.cy(), box.w * 0.6, TableStyle::kGoldLight.withAlpha(0.8),
                       TableStyle::kGold.withAlpha(0.1));
        // The pen's fill kept the glow's path; left in place, it would be painted again with the
        // first part of the head.
        cairo_new_path(cr);
    }
    const double ribbon = box.h * 0.22;
    // In a box 200 high the ribbon takes 44, the radius is 62.4 and the centre lies about 81 down.
    // That is 1.3 radii of room above the centre, enough for the cloud, which reaches 1.26.
    // Pressed, the face shrinks by 8 percent around the same centre.
    const double radius = (box.h - ribbon) * 0.4 * (pressed ? 0.92 : 1.0);
    cairo_save(cr);
    cairo_translate(cr, box.cx(), (box.h - ribbon) * 0.52);
    cairo_scale(cr, radius, radius);
    // The order decides what covers what: head first, then eyes and mouth, and the mark on top.
    head(pen, tribe);
    for (const double side : {-1.0, 1.0}) {
        eye(cr, expression.eyes, side * 0.36, side < 0);
    }
    mouth(cr, expression.mouth);
    sign(pen, expression.sign);
    // Back to pixels, with the line width and round caps of the features dropped as well; the
    // ribbon's sizes below depend on this.
    cairo_restore(cr);
    const Box words{box.x + 6, box.h - ribbon - 2, box.w - 12, ribbon};
    pen.roundedRect(words, ribbon / 2);
    pen.fillVertical(words, Rgba::hex(0xb3264f), Rgba::hex(0x5c0a26));
    pen.stroke(TableStyle::kGold, 1.5);
    TableStyle::words(pen, request.label, words.inset(2), ribbon * 0.75, TableStyle::kIvory);
}

}  // namespace

const PaintTable& EmoteFacePainter::table() {
    // One entry serves all emotes, since the tribe and the expression come from the request's
    // style words.
    static const PaintTable table{{"face", face}};
    return table;
}

}  // namespace platform
