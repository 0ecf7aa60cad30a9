/*
 * Turns tone names and control states into colours, and draws the raised plates, medallions,
 * lettering and trim that use them. A painter would take a tone from toneFor, pass it with the
 * same state word to plate, and lay its content on the face it gets back. Nothing is kept between
 * calls but the constant tone table. The state words are tested separately in toneFor and plate,
 * so a new one has to be added to both.
 */
#include "platform/art/TableStyle.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

TableTone TableStyle::tone(std::string_view name) {
    static const std::unordered_map<std::string_view, TableTone> tones{
        {"velvet", {Rgba::hex(0xb3264f), Rgba::hex(0x5c0a26), kGold, kIvory}},
        {"gold", {Rgba::hex(0xffe28a), Rgba::hex(0xe09a26), kGoldDeep, kInk}},
        {"jade", {Rgba::hex(0x6be0a8), Rgba::hex(0x1c8a5c), kGold, kIvory}},
        {"ruby", {Rgba::hex(0xff7a66), Rgba::hex(0xb3232d), kGold, kIvory}},
        {"night", {Rgba::hex(0x4a4f9a), Rgba::hex(0x1c1f4d), kGold, kIvory}},
        {"stone",
         {Rgba::hex(0xb9b3aa), Rgba::hex(0x77716a), Rgba::hex(0x5c5750), Rgba::hex(0xf1ede6)}},
    };
    const auto found = tones.find(name);
    // The fallback looks "velvet" up with at(), which throws if that entry is missing, so it must
    // stay in the table.
    return found == tones.end() ? tones.at("velvet") : found->second;
}

TableTone TableStyle::toneFor(std::string_view name, std::string_view state) {
    if (state == "disabled" || state == "off") {
        return tone("stone");
    }
    // A copy, so deepening it leaves the shared table untouched. The ink is not changed.
    TableTone chosen = tone(name);
    if (state == "pressed" || state == "selected" || state == "on") {
        // Deeper, as a plate pushed into the felt.
        const auto deepen = [](Rgba c) { return Rgba{c.r * 0.78, c.g * 0.78, c.b * 0.78, c.a}; };
        chosen.top = deepen(chosen.top);
        chosen.bottom = deepen(chosen.bottom);
        chosen.rim = kGoldLight;
    }
    return chosen;
}

Box TableStyle::whole(const PaintRequest& request) {
    return {0, 0, static_cast<double>(request.size.width),
            static_cast<double>(request.size.height)};
}

Box TableStyle::plate(const CairoPen& pen, const Box& box, double radius, const TableTone& tone,
                      std::string_view state) {
    cairo_t* cr = pen.cairo();
    const bool pressed = state == "pressed" || state == "selected" || state == "on";
    const bool flat = state == "disabled" || state == "off";
    // The face is shorter than the box by the lift, which leaves room for the shadow or the
    // sinking. A box 40 high gives a lift of 2.8: at rest the shadow ends exactly at the box's
    // bottom, and pressed the face moves down 1.96 and still fits.
    const double lift = std::clamp(box.h * 0.07, 1.0, 5.0);
    Box face{box.x, box.y, box.w, box.h - lift};
    if (pressed) {
        face.y += lift * 0.7;
    } else if (!flat) {
        pen.roundedRect({face.x, face.y + lift, face.w, face.h}, radius);
        pen.fill(kShadow);
        cairo_new_path(cr);
    }
    // The rim is what remains visible of a full face once the inner plate is painted over it.
    // Taking the rim's width off the radius keeps both corner curves parallel, and the floor of 0
    // serves corners smaller than the rim.
    const double rim = std::clamp(face.shortSide() * 0.06, 1.0, 3.5);
    pen.roundedRect(face, radius);
    pen.fillVertical(face, tone.rim, Rgba{tone.rim.r * 0.6, tone.rim.g * 0.6, tone.rim.b * 0.6, 1});
    cairo_new_path(cr);
    const Box inner = face.inset(rim);
    const double innerRadius = std::max(0.0, radius - rim);
    pen.roundedRect(inner, innerRadius);
    pen.fillVertical(inner, tone.top, tone.bottom);
    cairo_new_path(cr);
    if (!pressed && !flat) {
        pen.sheen(inner, innerRadius, 0.28);
    }
    if (pressed) {
        // A soft gold glow inside the rim says the plate is held.
        pen.roundedRect(inner.inset(1), innerRadius);
        pen.stroke(kGoldLight.withAlpha(0.55), std::max(1.0, rim * 0.8));
    }
    // This already includes the pressed shift, so content placed on it sinks with the plate.
    return inner;
}

double TableStyle::medallion(const CairoPen& pen, double cx, double cy, double radius,
                             const TableTone& tone) {
    cairo_t* cr = pen.cairo();
    pen.circle(cx, cy + radius * 0.06, radius);
    pen.fill(kShadow);
    cairo_new_path(cr);
    const Box ring{cx - radius, cy - radius, 2 * radius, 2 * radius};
    pen.circle(cx, cy, radius);
    pen.fillVertical(ring, kGoldLight, kGoldDeep);
    cairo_new_path(cr);
    const double middle = radius * 0.84;
    pen.circle(cx, cy, middle);
    // The light's centre lies 0.3 of the middle's radius above its centre, and a reach of 1.3
    // brings the darkest tone exactly to the lowest point. The stroke after it edges the same
    // circle, relying on the fill to keep the path.
    pen.fillRadial(cx, cy - middle * 0.3, middle * 1.3, tone.top, tone.bottom);
    pen.stroke(Rgba::hex(0x000000, 0.35), std::max(1.0, radius * 0.04));
    return middle;
}

void TableStyle::words(const CairoPen& pen, std::string_view text, const Box& box, double size,
                       Rgba colour) {
    // Light words get a dark rim, dark words a pale one, so each stands off its plate.
    const double brightness = 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b;
    pen.outlinedLabel(text, box, size, colour,
                      brightness > 0.5 ? kOutline : kGoldLight.withAlpha(0.7));
}

void TableStyle::stud(const CairoPen& pen, double cx, double cy, double size) {
    cairo_t* cr = pen.cairo();
    cairo_move_to(cr, cx, cy - size);
    cairo_line_to(cr, cx + size, cy);
    cairo_line_to(cr, cx, cy + size);
    cairo_line_to(cr, cx - size, cy);
    cairo_close_path(cr);
    pen.fillVertical({cx - size, cy - size, 2 * size, 2 * size}, kGoldLight, kGoldDeep);
    cairo_new_path(cr);
}

}  // namespace platform
