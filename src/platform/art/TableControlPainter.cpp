/*
 * Paints the table's buttons, tabs, countdown gauge and digits, one function for each row of the
 * table at the end. The buttons and the tab read their state from the last style word, and the
 * choice of tone, ink or plate follows from it. Icon and worded buttons draw a plate first and lay
 * out their content inside the face it returns. The gauge and the digits have no state and build
 * their gold frames by filling a larger shape and then a smaller one over it.
 */
#include "platform/art/TableControlPainter.h"

#include "platform/art/TableGlyphs.h"
#include "platform/art/TableStyle.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

double plateRadius(const Box& box) {
    // A quarter of the short side up to 16: a short side of 40 gives 10, and from 64 upwards it
    // stays at 16.
    return std::min(16.0, box.shortSide() / 4);
}

// The words of a control: the tone's ink, grey when the control cannot be used.
Rgba wordsColour(const TableTone& tone, std::string_view state) {
    return state == "disabled" ? tone.ink.withAlpha(0.75) : tone.ink;
}

// An icon button: its picture and its name on a raised plate. A wide button sets them side by
// side, any other stacks the name under the picture.
void iconButton(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view glyph = request.styleWord(1);
    const std::string_view state = request.styleWords().back();
    const TableTone tone = TableStyle::toneFor("velvet", state);
    const Box box = TableStyle::whole(request).inset(1);
    const Box face = TableStyle::plate(pen, box, plateRadius(box), tone, state);
    const Rgba ink = state == "disabled" ? tone.ink.withAlpha(0.6) : TableStyle::kGoldLight;
    const Box inner = face.inset(std::max(2.0, face.shortSide() * 0.08));
    Box picture = inner;
    Box words{};
    // Without a name the picture takes nearly the whole face, and words keeps its zero size.
    if (request.label.empty()) {
        picture = inner.inset(inner.shortSide() * 0.08);
    } else if (inner.w >= inner.h * 1.6) {
        // For an inner box of 120 by 40 the side is 40, the picture starts 2 in, and the words run
        // from 44 to 118. The cap of 48 keeps tall buttons from giving their width to the picture.
        const double side = std::min(inner.h, 48.0);
        picture = {inner.x + 2, inner.cy() - side / 2, side, side};
        words = {inner.x + side + 4, inner.y, inner.w - side - 6, inner.h};
    } else {
        // An inner box of 60 by 80 gives the picture 49.6 and the words 30.4. In a narrow one of
        // 40 by 80 the width limits the picture to 40, and the words get the rest.
        const double pictureHeight = std::min(inner.w, inner.h * 0.62);
        picture = {inner.x, inner.y, inner.w, pictureHeight};
        words = {inner.x, inner.y + pictureHeight, inner.w, inner.h - pictureHeight};
    }
    // The result is ignored, so an unknown glyph name leaves the plate with its words alone.
    TableGlyphs::draw(pen, glyph, picture.inset(picture.shortSide() * 0.06), ink);
    TableStyle::words(pen, request.label, words, std::min(30.0, words.h * 0.8),
                      wordsColour(tone, state));
}

// An action the player takes on a seat: a big medallion with its picture, named on a ribbon.
void actionMedallion(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request);
    const double radius = box.shortSide() / 2 - 2;
    const double middle =
        TableStyle::medallion(pen, box.cx(), box.cy() - 1, radius, TableStyle::tone("velvet"));
    // The square reaches 0.82 of the returned radius above the centre but only 0.42 below it,
    // which lifts the picture clear of most of the ribbon.
    const Box picture{box.cx() - middle * 0.62, box.cy() - middle * 0.82, middle * 1.24,
                      middle * 1.24};
    TableGlyphs::draw(pen, request.styleWord(1), picture, TableStyle::kGoldLight);
    cairo_t* cr = pen.cairo();
    // On a medallion 100 high the ribbon covers 66 to 94.
    const Box ribbon{box.x + 1, box.y + box.h * 0.66, box.w - 2, box.h * 0.28};
    cairo_move_to(cr, ribbon.x, ribbon.y);
    cairo_line_to(cr, ribbon.x + ribbon.w, ribbon.y);
    // The middle of each end is cut inwards by 35% of the ribbon's height. The words start at 40%,
    // so they clear the notch: 7 against 8 on a ribbon 20 high.
    cairo_line_to(cr, ribbon.x + ribbon.w - ribbon.h * 0.35, ribbon.cy());
    cairo_line_to(cr, ribbon.x + ribbon.w, ribbon.y + ribbon.h);
    cairo_line_to(cr, ribbon.x, ribbon.y + ribbon.h);
    cairo_line_to(cr, ribbon.x + ribbon.h * 0.35, ribbon.cy());
    cairo_close_path(cr);
    pen.fillVertical(ribbon, Rgba::hex(0xe0453f), Rgba::hex(0x8e1020));
    // Strokes the ribbon outline that the fill left in place.
    pen.stroke(TableStyle::kGold, 1.2);
    const Box words{ribbon.x + ribbon.h * 0.4, ribbon.y, ribbon.w - ribbon.h * 0.8, ribbon.h};
    TableStyle::words(pen, request.label, words, ribbon.h * 0.9, TableStyle::kIvory);
}

// A worded button: "gamebutton:<tone>:<state>".
void wordedButton(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view state = request.styleWords().back();
    const TableTone tone = TableStyle::toneFor(request.styleWord(1), state);
    const Box box = TableStyle::whole(request).inset(1);
    const Box face = TableStyle::plate(pen, box, plateRadius(box), tone, state);
    // The size follows the face between 8 and 34: a face 40 high asks for 22.
    TableStyle::words(pen, request.label, face.inset(std::min(6.0, face.shortSide() * 0.15)),
                      std::clamp(face.h * 0.55, 8.0, 34.0), wordsColour(tone, state));
}

// A tab: velvet at rest, gold when current, with a bright bar along its foot.
void tab(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view state = request.styleWords().back();
    // Three state words count as current. Any other takes the resting look.
    const bool current = state == "selected" || state == "pressed" || state == "on";
    const Box box = TableStyle::whole(request).inset(1);
    const double radius = std::min(14.0, box.shortSide() / 3);
    const TableTone tone = TableStyle::tone(current ? "gold" : "velvet");
    pen.tabShape(box, radius);
    pen.fillVertical(box, tone.rim, tone.rim.withAlpha(0.8));
    cairo_new_path(pen.cairo());
    // Two narrower on the left, right and top but not at the foot: a box 50 high has its face from
    // 2 to 50, so no rim line shows along the bottom edge.
    const Box face{box.x + 2, box.y + 2, box.w - 4, box.h - 2};
    pen.tabShape(face, radius - 2);
    pen.fillVertical(face, tone.top, tone.bottom);
    cairo_new_path(pen.cairo());
    pen.sheen(face, radius, current ? 0.4 : 0.18);
    TableStyle::words(pen, request.label, face.inset(3), std::clamp(face.h * 0.45, 8.0, 30.0),
                      current ? TableStyle::kInk : TableStyle::kGoldLight);
    if (current) {
        pen.currentMark(face);
    }
}

// The countdown gauge: a sunken brass-framed well with a jade to red fill and hour marks.
void gauge(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(1);
    cairo_t* cr = pen.cairo();
    pen.roundedRect(box, box.h / 2);
    pen.fillVertical(box, TableStyle::kGoldLight, TableStyle::kGoldDeep);
    cairo_new_path(cr);
    const Box well = box.inset(3);
    pen.roundedRect(well, well.h / 2);
    // Both ends share y = 0, so the colour changes only from left to right: jade at the left,
    // amber just past the middle, red at the right.
    cairo_pattern_t* fill = cairo_pattern_create_linear(well.x, 0, well.x + well.w, 0);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.42, 0.88, 0.66);
    cairo_pattern_add_color_stop_rgb(fill, 0.55, 0.98, 0.82, 0.3);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.9, 0.2, 0.2);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only the one made here.
    cairo_pattern_destroy(fill);
    // fill_preserve kept the well's outline. Without this the stroke below would trace it along
    // with the marks.
    cairo_new_path(cr);
    // Nine marks at the inner tenths, leaving out both ends: in a well 200 wide they stand 20
    // apart. They gather in one path and are stroked once.
    for (int i = 1; i < 10; ++i) {
        const double x = well.x + well.w * i / 10;
        cairo_move_to(cr, x, well.y + well.h * 0.62);
        cairo_line_to(cr, x, well.y + well.h - 2);
    }
    pen.stroke(Rgba::hex(0x3a0a12, 0.45), 1.5);
    pen.sheen(well, well.h / 2, 0.45);
}

// A countdown digit on a dark enamel tile.
void clockDigit(const CairoPen& pen, const PaintRequest& request) {
    const Box box = TableStyle::whole(request).inset(0.5);
    pen.roundedRect(box, 5);
    pen.fillVertical(box, TableStyle::kGoldLight, TableStyle::kGoldDeep);
    cairo_new_path(pen.cairo());
    // The 1.5 left uncovered shows as the gold frame, and the tile's smaller corner radius keeps
    // it even round the corners.
    const Box tile = box.inset(1.5);
    pen.roundedRect(tile, 4);
    pen.fillVertical(tile, Rgba::hex(0x3a1030), Rgba::hex(0x14040e));
    cairo_new_path(pen.cairo());
    TableStyle::words(pen, request.label, tile.inset(1), tile.h * 1.05, TableStyle::kGoldLight);
}

}  // namespace

const PaintTable& TableControlPainter::table() {
    // Built on first use and kept for the program's life, so the returned reference stays valid. A
    // new control needs its function and a row here.
    static const PaintTable table{
        {"iconbutton", iconButton},
        {"actionmedal", actionMedallion},
        {"gamebutton", wordedButton},
        {"gametab", tab},
        {"gauge", gauge},
        {"clockdigit", clockDigit},
    };
    return table;
}

}  // namespace platform
