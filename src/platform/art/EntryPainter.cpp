#include "platform/art/EntryPainter.h"

#include "platform/art/ControlPainter.h"
#include "platform/art/LobbyGlyphs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

namespace {

using namespace controls;

// Each entry's glyph tints its tile, so the entries of one screen tell apart at a glance.
ControlLook tileLook(std::string_view glyph, std::string_view state) {
    if (state == "disabled") {
        return lookFor(state);
    }
    const bool pressed = state == "pressed";
    struct Hues {
        uint32_t top;
        uint32_t bottom;
        uint32_t lip;
    };
    Hues hues{0x6a7cff, 0x3b47b8, 0x232a70};
    if (glyph == "trophy" || glyph == "crown") {
        hues = {0xffb347, 0xd9711c, 0x7a3a05};
    } else if (glyph == "bag" || glyph == "heart" || glyph == "rings") {
        hues = {0xff7aa8, 0xc93a72, 0x6e1a3c};
    } else if (glyph == "person" || glyph == "house") {
        hues = {0x5fd8c8, 0x1f8f82, 0x0d4f47};
    } else if (glyph == "chart" || glyph == "speech") {
        hues = {0x9a7bff, 0x5b3fc4, 0x2e1c72};
    }
    const Rgba top = Rgba::hex(hues.top);
    const Rgba bottom = Rgba::hex(hues.bottom);
    const double dim = pressed ? 0.82 : 1.0;
    return {{top.r * dim, top.g * dim, top.b * dim, 1},
            {bottom.r * dim, bottom.g * dim, bottom.b * dim, 1},
            Rgba::hex(0xffffff),
            Rgba::hex(hues.lip)};
}

// entry:<glyph>:<state>: a square-ish tile, its glyph above and its name below on a plate.
void entry(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view glyph = request.styleWord(1);
    const std::string_view state = request.styleWord(2);
    const ControlLook look = tileLook(glyph, state);
    const Box face = raisedFace(pen, whole(request).inset(2), state, look, 22);
    const Box plate{face.x + face.w * 0.08, face.y + face.h * 0.68, face.w * 0.84, face.h * 0.24};
    const Box picture{face.x, face.y + face.h * 0.08, face.w, face.h * 0.58};
    const bool disabled = state == "disabled";
    const Rgba ink = disabled ? Rgba::hex(0xe4e6ea) : Rgba::hex(0xfff6dc);
    // A soft dark disc behind the glyph lifts it off the face.
    pen.circle(picture.cx(), picture.cy(), picture.shortSide() * 0.46);
    pen.fill(Rgba::hex(0x000000, disabled ? 0.08 : 0.16));
    cairo_new_path(pen.cairo());
    const Box glyphBox = picture.inset(picture.shortSide() * 0.16);
    LobbyGlyphs::draw(pen, glyph, {glyphBox.x + 1, glyphBox.y + 2, glyphBox.w, glyphBox.h},
                      Rgba::hex(0x000000, 0.3));
    LobbyGlyphs::draw(pen, glyph, glyphBox, ink);
    pen.roundedRect(plate, plate.h / 2);
    pen.fill(Rgba::hex(0x000000, 0.28));
    cairo_new_path(pen.cairo());
    pen.shadowedLabel(request.label, plate.inset(3), plate.h * 0.62, ink);
}

// tabbar:<glyph>:<state>: one segment of the bottom bar. The segments stand edge to edge, so
// the bar reads as one; the current page's segment is lit from below its top edge.
void tabBar(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view glyph = request.styleWord(1);
    const bool current = request.styleWord(2) == "pressed";
    const Box box = whole(request);
    cairo_t* cr = pen.cairo();
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    pen.fillVertical(box, Rgba::hex(0x2c2358), Rgba::hex(0x120d2c));
    cairo_new_path(cr);
    if (current) {
        pen.radialFade(box, box.cx(), box.y, 0, box.w * 0.6, Rgba::hex(0xffd166, 0.6),
                       Rgba::hex(0xffd166, 0));
    }
    // The bar's gold top edge, brighter and thicker over the current page.
    const double edge = current ? 5 : 2;
    cairo_rectangle(cr, box.x, box.y, box.w, edge);
    pen.fill(current ? Rgba::hex(0xffd873) : Rgba::hex(0xb8893a));
    cairo_new_path(cr);
    // A groove at the right end parts this segment from the next.
    cairo_rectangle(cr, box.x + box.w - 2, box.y + box.h * 0.18, 1, box.h * 0.64);
    pen.fill(Rgba::hex(0x000000, 0.5));
    cairo_new_path(cr);
    cairo_rectangle(cr, box.x + box.w - 1, box.y + box.h * 0.18, 1, box.h * 0.64);
    pen.fill(Rgba::hex(0xffffff, 0.12));
    cairo_new_path(cr);
    const Rgba ink = current ? Rgba::hex(0xffd873) : Rgba::hex(0xb9b4d8);
    const Box glyphBox{box.x, box.y + box.h * 0.12, box.w, box.h * 0.46};
    LobbyGlyphs::draw(pen, glyph, glyphBox, ink);
    pen.shadowedLabel(request.label, {box.x + 4, box.y + box.h * 0.6, box.w - 8, box.h * 0.32},
                      box.h * 0.26, ink);
}

// ribbon: a title on a banner whose two tails fold behind it.
void ribbon(const CairoPen& pen, const PaintRequest& request) {
    const Box box = whole(request);
    const double tail = std::min(box.w * 0.1, box.h * 0.9);
    const double fold = box.h * 0.18;
    const Box band{box.x + tail * 0.6, box.y + 1, box.w - tail * 1.2, box.h - fold - 2};
    cairo_t* cr = pen.cairo();
    for (const double side : {-1.0, 1.0}) {
        const double outer = side < 0 ? box.x + 1 : box.x + box.w - 1;
        const double inner = side < 0 ? band.x + tail * 0.6 : band.x + band.w - tail * 0.6;
        const double top = box.y + fold;
        const double bottom = box.y + box.h - 1;
        cairo_move_to(cr, outer, top);
        cairo_line_to(cr, inner, top);
        cairo_line_to(cr, inner, bottom);
        cairo_line_to(cr, outer, bottom);
        cairo_line_to(cr, outer - side * tail * 0.35, (top + bottom) / 2);
        cairo_close_path(cr);
        pen.fill(Rgba::hex(0x8f1f2e));
        pen.stroke(Rgba::hex(0x4a0c16), 1.5);
        // The fold: a dark corner where the tail meets the band.
        const double edgeX = side < 0 ? band.x : band.x + band.w;
        cairo_move_to(cr, edgeX, band.y + band.h);
        cairo_line_to(cr, inner, band.y + band.h);
        cairo_line_to(cr, inner, bottom);
        cairo_close_path(cr);
        pen.fill(Rgba::hex(0x3a0710));
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, band.x, band.y, band.w, band.h);
    pen.fillVertical(band, Rgba::hex(0xe8485c), Rgba::hex(0xa8202f));
    pen.stroke(Rgba::hex(0xffd873), 2);
    cairo_rectangle(cr, band.x, band.y + 3, band.w, band.h - 6);
    cairo_set_dash(cr, std::array<double, 2>{6, 4}.data(), 2, 0);
    pen.stroke(Rgba::hex(0xffe7a6, 0.55), 1);
    cairo_set_dash(cr, nullptr, 0, 0);
    pen.shadowedLabel(request.label, band.inset(band.h * 0.12), band.h * 0.66, Rgba::hex(0xfff3cf));
}

// row:<state>: a list row, a gold marker at its start; the selected row glows teal.
void row(const CairoPen& pen, const PaintRequest& request) {
    const bool selected = request.styleWord(1) == "selected";
    const Box box = whole(request).inset(1);
    const double radius = radiusFor(box, 12);
    pen.roundedRect(box, radius);
    if (selected) {
        pen.fillVertical(box, Rgba::hex(0x3fb6a8), Rgba::hex(0x1d6f66));
    } else {
        pen.fillVertical(box, Rgba::hex(0x404c8c), Rgba::hex(0x262e62));
    }
    pen.stroke(selected ? Rgba::hex(0xffd873) : Rgba::hex(0x8d9be0, 0.7), selected ? 2 : 1);
    pen.sheen(box, radius, 0.12);
    const double size = std::min(box.h * 0.36, 14.0);
    const double cx = box.x + size;
    const double cy = box.cy();
    cairo_t* cr = pen.cairo();
    cairo_move_to(cr, cx, cy - size / 2);
    cairo_line_to(cr, cx + size / 2, cy);
    cairo_line_to(cr, cx, cy + size / 2);
    cairo_line_to(cr, cx - size / 2, cy);
    cairo_close_path(cr);
    pen.fill(Rgba::hex(0xffd873));
    pen.stroke(Rgba::hex(0x7a4a0a), 1);
    pen.label(request.label, box.inset(2), labelSize(box) * 0.8, Rgba::hex(0xffffff));
}

}  // namespace

const PaintTable& EntryPainter::table() {
    static const PaintTable table{
        {"entry", entry},
        {"tabbar", tabBar},
        {"ribbon", ribbon},
        {"row", row},
    };
    return table;
}

}  // namespace platform
