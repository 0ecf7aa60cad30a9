/*
 * Paints a seat and everything laid over it with cairo, one picture per request. The table at the
 * end maps a style key to a painter, and for "velvet" and "seatmark" style word 1 then picks the
 * variant. Both chair painters get their colours from chairLook, which reads style word 2, and
 * share chairBack, while the seat mark and the stamp share one skull. Nothing is kept between
 * calls except the table itself, but the painters draw on one cairo context, so each has to leave
 * its path, fill rule and matrix fit for the next shape.
 */
#include "platform/art/SeatPainter.h"

#include "platform/art/TableStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

// A chair's cloth and trim: wine velvet with gold by day; by night midnight velvet with silver
// buttons under the moon, whose crescent is stitched on the back.
struct ChairLook {
    // chairLook fills this struct by position, and the four colours after the velvet share one
    // type, so reordering them would still compile but swap the colours.
    TableTone velvet;
    Rgba buttons;
    Rgba trim;
    // Only emptyChair reads the two leg colours; a taken chair shows no legs.
    Rgba legTop;
    Rgba legBottom;
    // Changes more than colour: chairBack gives a night chair a stronger sheen and stitches the
    // crescent on it.
    bool night;
};

// Any style word 2 other than "night" gives the day look, so a request needs no word for day.
ChairLook chairLook(const PaintRequest& request) {
    if (request.styleWord(2) == "night") {
        TableTone velvet = TableStyle::tone("night");
        // The tone is a local copy, so the silver rim stays with this chair and the day look keeps
        // the rim its own tone brings.
        velvet.rim = Rgba::hex(0xd8e2ff);
        return {velvet,
                Rgba::hex(0xe8eeff, 0.9),
                Rgba::hex(0xc4d0f2),
                Rgba::hex(0x4a4560),
                Rgba::hex(0x1e1a2c),
                true};
    }
    return {TableStyle::tone("velvet"), TableStyle::kGold.withAlpha(0.9),
            TableStyle::kGold,          TableStyle::kGoldDeep,
            Rgba::hex(0x5a3208),        false};
}

// The moon's crescent stitched in silver on a night chair's back.
void crescent(const CairoPen& pen, double cx, double cy, double r, const Rgba& colour) {
    cairo_t* cr = pen.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Without a new sub path cairo would draw a straight line from the end of the first circle to
    // the start of the second.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.3, r * 0.82, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    pen.fill(colour);
    // The fill rule belongs to the context and outlives this call, so it goes back to winding,
    // cairo's default, for the shapes drawn later.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
}

// A chair back with an arched top, tufted with buttons in a diamond pattern.
void chairBack(const CairoPen& pen, const Box& box, const ChairLook& look) {
    const TableTone& tone = look.velvet;
    cairo_t* cr = pen.cairo();
    // Half the width is the radius of the arch, so the top is a full half circle that meets both
    // straight sides. The box should be at least that high, or the sides would start below its
    // bottom edge.
    const double arch = box.w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, box.x, box.y + box.h);
    cairo_line_to(cr, box.x, box.y + arch);
    cairo_arc(cr, box.cx(), box.y + arch, arch, kPi, 2 * kPi);
    cairo_line_to(cr, box.x + box.w, box.y + box.h);
    cairo_close_path(cr);
    pen.fillVertical(box, tone.top, tone.bottom);
    pen.stroke(tone.rim, std::max(2.0, box.w * 0.035));
    const double step = box.w / 4;
    // The limit keeps the last row above the bottom edge. A box 100 wide and 150 high has arch 50
    // and step 25, so rows run while row * 22.5 < 95: five rows, the first 38.75 and the last
    // 128.75 below the top. A box too low for the limit to be positive gets no buttons.
    for (int row = 0; row * step * 0.9 < box.h - arch * 0.6 - step; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Odd rows shift by half a step, which makes the diamonds: even rows sit at 0.5, 1.5,
            // 2.5 and 3.5 steps, odd rows at 1, 2, 3 and 4.
            const double x = box.x + step * (col + (row % 2 == 0 ? 0.5 : 1.0));
            const double y = box.y + arch * 0.55 + step * 0.9 * (row + 0.5);
            // The fourth button of an odd row would land on the right edge at 4 steps, past the
            // limit of 3.7, so odd rows have three buttons and even rows keep four.
            if (x >= box.x + box.w - step * 0.3) {
                continue;
            }
            pen.circle(x, y, std::max(1.2, box.w * 0.022));
            pen.fill(look.buttons);
            cairo_new_path(cr);
        }
    }
    // The sheen goes on before the crescent, so the highlight does not wash over the silver
    // stitching.
    pen.sheen(box.inset(box.w * 0.08), box.w * 0.3, look.night ? 0.2 : 0.12);
    if (look.night) {
        crescent(pen, box.cx(), box.y + arch * 0.62, box.w * 0.11, look.trim);
    }
}

// An empty chair, seen from the front: back, cushion and legs. Chosen, it glows jade.
void emptyChair(const CairoPen& pen, const PaintRequest& request, bool chosen) {
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    // The glow is painted first, so the chair stands in front of it.
    if (chosen) {
        pen.roundedRect(box.inset(1), 18);
        pen.fillRadial(box.cx(), box.cy(), box.h * 0.7, Rgba::hex(0x6be0a8, 0.55),
                       Rgba::hex(0x6be0a8, 0.05));
        pen.stroke(Rgba::hex(0x9ff5cf, 0.9), 2.5);
        cairo_new_path(cr);
    }
    const ChairLook look = chairLook(request);
    // The parts are placed as shares of the width and height without adding box.x or box.y, which
    // relies on the whole box starting at the origin.
    const Box back{box.w * 0.2, box.h * 0.06, box.w * 0.6, box.h * 0.56};
    chairBack(pen, back, look);
    // The legs start at 0.72 of the height and the cushion ends at 0.75, so the cushion, drawn
    // later, hides their tops. It also covers the foot of the back, which reaches 0.62 while the
    // cushion starts at 0.6.
    for (const double x : {0.24, 0.7}) {
        cairo_rectangle(cr, box.w * x, box.h * 0.72, box.w * 0.06, box.h * 0.22);
        pen.fillVertical(box, look.legTop, look.legBottom);
        cairo_new_path(cr);
    }
    const Box cushion{box.w * 0.14, box.h * 0.6, box.w * 0.72, box.h * 0.15};
    pen.roundedRect(cushion, cushion.h * 0.45);
    pen.fillVertical(cushion, look.velvet.top, look.velvet.bottom);
    pen.stroke(look.trim, 2);
    pen.sheen(cushion, cushion.h * 0.45, 0.3);
}

// The back of a taken seat, behind its player's figure.
void takenChair(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(2);
    chairBack(pen, box, chairLook(request));
}

// The gilt frame round a taken seat, with a name band along its top; its middle stays open
// for the figure.
void seatFrame(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(3);
    cairo_t* cr = pen.cairo();
    const double radius = 14;
    // The band is the only area filled here; the rest is strokes and studs, which is what leaves
    // the middle open.
    const Box band{box.x + 4, box.y + 4, box.w - 8, 38};
    pen.roundedRect(band, 10);
    pen.fillVertical(band, Rgba::hex(0x3a0a1c, 0.85), Rgba::hex(0x5c0a26, 0.55));
    cairo_new_path(cr);
    pen.roundedRect(box, radius);
    // The shadow is 8 wide and the gilt drawn over the same outline is 5, so 1.5 of shadow shows
    // along each side of it.
    pen.stroke(TableStyle::kShadow, 8);
    pen.roundedRect(box, radius);
    cairo_pattern_t* gilt = cairo_pattern_create_linear(0, box.y, box.w, box.y + box.h);
    cairo_pattern_add_color_stop_rgb(gilt, 0, 1.0, 0.92, 0.62);
    cairo_pattern_add_color_stop_rgb(gilt, 0.5, 0.78, 0.52, 0.12);
    cairo_pattern_add_color_stop_rgb(gilt, 1, 1.0, 0.86, 0.45);
    cairo_set_source(cr, gilt);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The context holds its own reference to its source, so this gives up only the one returned on
    // creation; without it each painted frame would leak a pattern.
    cairo_pattern_destroy(gilt);
    // The radius shrinks by the same 4 as the box, which keeps the inner corners parallel to the
    // outer ones.
    pen.roundedRect(box.inset(4), radius - 4);
    pen.stroke(TableStyle::kGoldLight.withAlpha(0.6), 1);
    for (const auto& [x, y] :
         {std::pair{box.x, box.y}, std::pair{box.x + box.w, box.y}, std::pair{box.x, box.y + box.h},
          std::pair{box.x + box.w, box.y + box.h}}) {
        // Each stud moves 6 inwards from its corner on both axes: a left corner at x = 3 puts it
        // at 9.
        TableStyle::stud(pen, x + (x > box.cx() ? -6 : 6), y + (y > box.cy() ? -6 : 6), 6);
    }
}

// The brass plaque with a seat's number engraved.
void plaque(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(1);
    pen.roundedRect(box, 7);
    pen.fillVertical(box, TableStyle::kGoldLight, TableStyle::kGoldDeep);
    pen.stroke(Rgba::hex(0x5a3208), 1.5);
    // The inset leaves a rim of brass 3 wide round the wine-coloured field that carries the
    // number.
    const Box inner = box.inset(3);
    pen.roundedRect(inner, 5);
    pen.fillVertical(inner, Rgba::hex(0x6e1230), Rgba::hex(0x3a0616));
    cairo_new_path(pen.cairo());
    TableStyle::words(pen, request.label, inner.inset(2), inner.h * 0.95, TableStyle::kGoldLight);
}

// The jade frame round the seat the player picks for an action.
void selection(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(4);
    pen.roundedRect(box, 16);
    // The wide faint stroke is the glow; the bright one over it is 3.5 wide, leaving 2.75 of glow
    // on either side.
    pen.stroke(Rgba::hex(0x6be0a8, 0.35), 9);
    pen.roundedRect(box, 16);
    pen.stroke(Rgba::hex(0xbafbe0), 3.5);
    for (const auto& [x, y] :
         {std::pair{box.x, box.y}, std::pair{box.x + box.w, box.y}, std::pair{box.x, box.y + box.h},
          std::pair{box.x + box.w, box.y + box.h}}) {
        TableStyle::stud(pen, x, y, 7);
    }
}

// The dead mark: a bone-white skull on a dark seal.
void skull(const CairoPen& pen, const Box& box, double alpha) {
    cairo_t* cr = pen.cairo();
    // Every measure below derives from this radius, and each colour's opacity is multiplied by
    // alpha, so the mark can be drawn at any size and faded in by stamp.
    const double r = box.shortSide() * 0.46;
    pen.circle(box.cx(), box.cy(), r);
    pen.fillRadial(box.cx(), box.cy(), r, Rgba::hex(0x3a3a46, 0.85 * alpha),
                   Rgba::hex(0x12121a, 0.9 * alpha));
    pen.stroke(Rgba::hex(0xc9c2b4, alpha), std::max(1.0, r * 0.07));
    const double s = r * 0.62;
    const double cy = box.cy() - s * 0.15;
    pen.circle(box.cx(), cy, s);
    // The jaw runs from 0.5 to 1.2 s below the centre of the cranium, whose circle ends at 1.0, so
    // it overlaps the circle and shows 0.2 s beneath it.
    pen.roundedRect({box.cx() - s * 0.55, cy + s * 0.5, s * 1.1, s * 0.7}, s * 0.2);
    pen.fillVertical(box, Rgba::hex(0xfbf6ea, alpha), Rgba::hex(0xcfc6b2, alpha));
    cairo_new_path(cr);
    for (const double dx : {-0.4, 0.4}) {
        pen.circle(box.cx() + dx * s, cy + s * 0.05, s * 0.26);
        pen.fill(Rgba::hex(0x1a1a22, alpha));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, box.cx(), cy + s * 0.32);
    cairo_line_to(cr, box.cx() - s * 0.12, cy + s * 0.52);
    cairo_line_to(cr, box.cx() + s * 0.12, cy + s * 0.52);
    cairo_close_path(cr);
    pen.fill(Rgba::hex(0x1a1a22, alpha));
    cairo_new_path(cr);
    // The tooth lines are separate segments in one path, stroked together after the loop; they end
    // at 1.1 s, just inside the jaw.
    for (const double dx : {-0.25, 0.0, 0.25}) {
        cairo_move_to(cr, box.cx() + dx * s, cy + s * 0.72);
        cairo_line_to(cr, box.cx() + dx * s, cy + s * 1.1);
    }
    pen.stroke(Rgba::hex(0x5a5448, alpha), std::max(1.0, s * 0.06));
}

// Any word other than "selection" draws the skull, at full opacity.
void seatMark(const CairoPen& pen, const PaintRequest& request) {
    if (request.styleWord(1) == "selection") {
        selection(pen, request);
        return;
    }
    skull(pen, TableStyle::whole(request), 1);
}

// The dead seat: the chair darkens and a red "出局" stamp comes down on it, tilted, and stays.
void stamp(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    const double p = request.progress();
    pen.roundedRect(box.inset(2), 14);
    // Darkness is complete at half the clip and the skull below at two thirds. At p = 0.25 the
    // shade has opacity 0.3 and the skull 0.375.
    pen.fill(Rgba::hex(0x0c0610, 0.6 * std::min(1.0, p * 2)));
    cairo_new_path(cr);
    skull(pen, {box.cx() - 30, box.y + box.h * 0.16, 60, 60}, std::min(1.0, p * 1.5));
    // The stamp falls from twice its size onto the seat over the first half of the clip.
    const double fall = std::clamp(p * 2, 0.0, 1.0);
    const double scale = 2 - fall;
    cairo_save(cr);
    // Moving the origin to the seal's centre comes first, because the turn and the scale that
    // follow act about the origin and the seal's box is laid out round it. The negative angle
    // lifts the right end, by about 12.6 degrees.
    cairo_translate(cr, box.cx(), box.h * 0.66);
    cairo_rotate(cr, -0.22);
    cairo_scale(cr, scale, scale);
    const Box seal{-box.w * 0.42, -24, box.w * 0.84, 48};
    // At p = 0.25 fall is 0.5, so the seal is drawn at 1.5 times its size with opacity 0.6. From p
    // = 0.5 on it rests at its own size with opacity 0.95, and later frames do not move it.
    const Rgba red = Rgba::hex(0xe0262e, 0.25 + 0.7 * fall);
    pen.roundedRect(seal, 8);
    pen.fill(Rgba::hex(0xffffff, 0.12 * fall));
    pen.stroke(red, 4);
    pen.roundedRect(seal.inset(5), 5);
    pen.stroke(red, 1.5);
    pen.label(request.label, seal.inset(7), 30, red);
    // Drops the move, turn and scale, so that whatever is drawn next is not tilted.
    cairo_restore(cr);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const PaintTable& SeatPainter::table() {
    static const PaintTable table{
        {"velvet",
         [](const CairoPen& pen, const PaintRequest& request) {
             const std::string_view part = request.styleWord(1);
             if (part == "frame") {
                 seatFrame(pen, request);
             } else if (part == "taken") {
                 takenChair(pen, request);
             } else {
                 // Any other part word falls through to an empty chair, and only "chosen" adds the
                 // glow.
                 emptyChair(pen, request, part == "chosen");
             }
         }},
        {"plaque", plaque},
        {"seatmark", seatMark},
        {"stamp", stamp},
    };
    return table;
}

}  // namespace platform
