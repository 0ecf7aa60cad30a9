/*
 * Paints a role's emblem: the style's second word picks a glyph and a tone, the medallion is drawn
 * in that tone, and the glyph goes on top, over its own shadow. Frames before the last add a flare
 * and a smaller scale, while the last frame, or a single still one, skips both, so a clip ends on
 * the still picture.
 */
#include "platform/art/RolePainter.h"

#include "platform/art/TableGlyphs.h"
#include "platform/art/TableStyle.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

struct RoleLook {
    std::string_view glyph;
    TableTone tone;
};

RoleLook roleLook(std::string_view role) {
    static const std::unordered_map<std::string_view, RoleLook> looks{
        {"civilian", {"house", TableStyle::tone("jade")}},
        {"killer", {"mask", TableStyle::tone("ruby")}},
        {"detective", {"shield", TableStyle::tone("night")}},
        {"doctor",
         {"cross",
          {Rgba::hex(0xffffff), Rgba::hex(0xd7dde8), TableStyle::kGold, Rgba::hex(0xd62a36)}}},
        {"sniper",
         {"crosshair",
          {Rgba::hex(0xb48cff), Rgba::hex(0x4b2a9a), TableStyle::kGold, TableStyle::kIvory}}},
    };
    const auto found = looks.find(role);
    // An unknown or absent role gets the civilian's look, so that entry has to stay in the table.
    return found == looks.end() ? looks.at("civilian") : found->second;
}

void emblem(const CairoPen& pen, const PaintRequest& request) {
    const RoleLook look = roleLook(request.styleWord(1));
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    // The margin leaves room for the flare, which is one unit wider: a box of 64 gives a radius of
    // 30.5 and a flare of 31.5.
    const double radius = box.shortSide() / 2 - 1.5;
    if (!request.lastFrame()) {
        // A flare of light behind the emblem while it is turned over.
        const double flare = std::sin(request.progress() * std::numbers::pi);
        pen.circle(box.cx(), box.cy(), radius + 1);
        pen.fillRadial(box.cx(), box.cy(), radius + 1, TableStyle::kGoldLight.withAlpha(flare),
                       TableStyle::kGold.withAlpha(0));
        cairo_new_path(cr);
    }
    cairo_save(cr);
    if (!request.lastFrame()) {
        const double scale = 0.8 + 0.2 * request.progress();
        // Moving the centre to the origin and back makes the emblem grow about its middle, from
        // 0.8 on the first frame through 0.9 halfway.
        cairo_translate(cr, box.cx(), box.cy());
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -box.cx(), -box.cy());
    }
    const double middle = TableStyle::medallion(pen, box.cx(), box.cy(), radius, look.tone);
    // Half the square's side is 0.68 of middle, so its corners lie about 0.96 of middle from the
    // centre.
    const Box picture{box.cx() - middle * 0.68, box.cy() - middle * 0.68, middle * 1.36,
                      middle * 1.36};
    // A soft shadow under the picture lifts it off the enamel.
    TableGlyphs::draw(pen, look.glyph, {picture.x + 0.8, picture.y + 1.2, picture.w, picture.h},
                      Rgba::hex(0x000000, 0.35));
    TableGlyphs::draw(pen, look.glyph, picture, look.tone.ink);
    cairo_restore(cr);
}

}  // namespace

const PaintTable& RolePainter::table() {
    static const PaintTable table{{"emblem", emblem}};
    return table;
}

}  // namespace platform
