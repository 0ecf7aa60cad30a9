/*
 * Paints small signs with cairo, one function for each row of the table at the end. badge picks
 * its colours, glyph and shape from the second style word and draws either a medal or a pill.
 * horn, duel and hint instead vary with request.progress(), so a clip gets its motion by painting
 * them at successive progress values. Shapes are layered from back to front, with the words or the
 * top glyph coming late.
 */
#include "platform/art/TableBadgePainter.h"

#include "platform/art/TableGlyphs.h"
#include "platform/art/TableStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

struct BadgeLook {
    std::string_view tone;
    std::string_view glyph;  // drawn before the words; empty for words alone
    Rgba ink;
    // True for a round medal that holds a glyph or words, false for a pill that can hold both.
    bool round;
};

BadgeLook badgeLook(std::string_view kind) {
    // Keys and names are views of string literals, so the static map never holds a dangling view.
    static const std::unordered_map<std::string_view, BadgeLook> looks{
        {"vip", {"gold", {}, Rgba::hex(0xa3122a), false}},
        {"speaking", {"jade", "mic", TableStyle::kIvory, false}},
        {"queue", {"gold", "list", TableStyle::kInk, false}},
        {"owner", {"ruby", {}, TableStyle::kGoldLight, false}},
        {"me", {"ruby", {}, TableStyle::kIvory, true}},
        {"needle", {"night", "syringe", TableStyle::kIvory, true}},
        {"count", {"ruby", {}, TableStyle::kIvory, true}},
    };
    const auto found = looks.find(kind);
    // An unknown kind gets the "vip" look. That row has to stay, since at() throws when its key is
    // gone.
    return found == looks.end() ? looks.at("vip") : found->second;
}

void badge(const CairoPen& pen, const PaintRequest& request) {
    const BadgeLook look = badgeLook(request.styleWord(1));
    const TableTone tone = TableStyle::tone(look.tone);
    const Box box = TableStyle::whole(request).inset(0.5);
    cairo_t* cr = pen.cairo();
    if (look.round) {
        const double r = box.shortSide() / 2;
        pen.circle(box.cx(), box.cy(), r);
        pen.fillVertical(box, TableStyle::kGoldLight, TableStyle::kGoldDeep);
        // The fill keeps its path, as hint relies on for its stroke, so it is dropped here or the
        // next circle would join the ring's outline.
        cairo_new_path(cr);
        // The face covers 82% of the radius, so at r = 20 a gold ring 3.6 wide stays visible.
        pen.circle(box.cx(), box.cy(), r * 0.82);
        pen.fillRadial(box.cx(), box.cy() - r * 0.3, r, tone.top, tone.bottom);
        cairo_new_path(cr);
        const Box middle = box.inset(r * 0.32);
        // draw returns false for an empty glyph name, which is how "me" and "count" come to show
        // their label instead.
        if (!TableGlyphs::draw(pen, look.glyph, middle, look.ink)) {
            TableStyle::words(pen, request.label, middle, middle.h * 1.1, look.ink);
        }
        return;
    }
    // A tenth of the height, held between 1 and 2: a box 12 high gets a rim of 1.2, one 30 high
    // gets 2.
    const double rim = std::clamp(box.h * 0.1, 1.0, 2.0);
    pen.roundedRect(box, box.h / 2);
    pen.fillVertical(box, TableStyle::kGoldLight, TableStyle::kGoldDeep);
    cairo_new_path(cr);
    const Box face = box.inset(rim);
    pen.roundedRect(face, face.h / 2);
    pen.fillVertical(face, tone.top, tone.bottom);
    cairo_new_path(cr);
    pen.sheen(face, face.h / 2, 0.35);
    Box text = face.inset(std::min(2.0, face.h * 0.1));
    const Box picture{text.x + 1, text.y, text.h, text.h};
    if (TableGlyphs::draw(pen, look.glyph, picture, look.ink)) {
        // Moves the left edge past the glyph and keeps the right edge. With x 4, width 60 and
        // height 16, the glyph spans 5 to 21 and the words 22 to 64.
        text = {picture.x + picture.w + 1, text.y, text.w - picture.w - 2, text.h};
    }
    TableStyle::words(pen, request.label, text, text.h * 1.3, look.ink);
}

// The speaking horn, its sound waves rising and falling over the clip.
void horn(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    const Box body{box.x, box.y + box.h * 0.1, box.h * 0.8, box.h * 0.8};
    // The dark copy goes first and slightly lower right, so the gold one covers all but its shadow
    // edge.
    TableGlyphs::draw(pen, "megaphone", {body.x + 1, body.y + 1.5, body.w, body.h},
                      Rgba::hex(0x000000, 0.5));
    TableGlyphs::draw(pen, "megaphone", body, TableStyle::kGold);
    // Gives 1 wave at progress 0, 2 at 0.5 and 3 at 1. A factor of exactly 3 would give a fourth
    // at progress 1.
    const int waves = 1 + static_cast<int>(request.progress() * 2.999);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < waves; ++i) {
        cairo_new_path(cr);
        // Quarter circles facing right, with radii of 0.2, 0.33 and 0.46 of the box height.
        cairo_arc(cr, body.x + body.w * 0.7, box.cy(), box.h * (0.2 + 0.13 * i), -kPi / 4, kPi / 4);
        pen.stroke(TableStyle::kGoldLight, 2.2);
    }
}

// "PK": two crossed blades behind the letters, flashing as the duel begins.
void duel(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    // One full sine cycle: 0.5 at the start, 1 at a quarter, 0 at three quarters and 0.5 again at
    // the end, so a looping clip shows no jump.
    const double flash = 0.5 + 0.5 * std::sin(request.progress() * kPi * 2);
    pen.roundedRect(box.inset(2), box.h / 2);
    pen.fillRadial(box.cx(), box.cy(), box.w * 0.6, Rgba::hex(0xffd25a, 0.35 + 0.4 * flash),
                   Rgba::hex(0xe0262e, 0.15));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        // side mirrors the blade: 1 runs from top left to bottom right, -1 from top right to
        // bottom left.
        cairo_move_to(cr, box.cx() - side * box.w * 0.36, box.y + box.h * 0.15);
        cairo_line_to(cr, box.cx() + side * box.w * 0.36, box.y + box.h * 0.85);
        pen.stroke(Rgba::hex(0xe8ecf4, 0.9), 3);
    }
    pen.outlinedLabel(request.label, box.inset(3), box.h * 0.8, TableStyle::kGoldLight,
                      Rgba::hex(0xa3122a));
}

// A hint in the table's corner: a velvet pill whose gold rim breathes over the clip.
void hint(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(3);
    // Half a sine cycle: 0.5 at both ends and 1 midway. The halo's alpha thus moves between 0.375
    // and 0.55, and the rim's width between 2.25 and 3.
    const double glow = 0.5 + 0.5 * std::sin(request.progress() * kPi);
    pen.roundedRect(box.inset(-2), box.h / 2 + 2);
    pen.fill(TableStyle::kGoldLight.withAlpha(0.2 + 0.35 * glow));
    cairo_new_path(pen.cairo());
    const TableTone tone = TableStyle::tone("velvet");
    pen.roundedRect(box, box.h / 2);
    pen.fillVertical(box, tone.top, tone.bottom);
    pen.stroke(TableStyle::kGold, 1.5 + glow * 1.5);
    pen.sheen(box, box.h / 2, 0.3);
    TableStyle::words(pen, request.label, box.inset(box.h * 0.2), box.h * 0.5, TableStyle::kIvory);
}

}  // namespace

const PaintTable& TableBadgePainter::table() {
    static const PaintTable table{{"tag", badge}, {"horn", horn}, {"duel", duel}, {"hint", hint}};
    return table;
}

}  // namespace platform
