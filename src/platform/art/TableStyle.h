#pragma once

#include "platform/art/CairoPen.h"
#include "platform/art/PaintRequest.h"

#include <string_view>

namespace platform {

// The table screen's one look: wine velvet, brass and gold trim, parchment for what is read,
// ivory ink. Every table painter takes its colours and its raised plates from here, so a seat,
// a menu button and a dialog read as parts of one game.
struct TableTone {
    Rgba top;
    Rgba bottom;
    Rgba rim;
    Rgba ink;
};

class TableStyle {
public:
    static constexpr Rgba kGoldLight = Rgba::hex(0xffe9a8);
    static constexpr Rgba kGold = Rgba::hex(0xf2c14e);
    static constexpr Rgba kGoldDeep = Rgba::hex(0xa86a12);
    static constexpr Rgba kIvory = Rgba::hex(0xfff6e0);
    static constexpr Rgba kInk = Rgba::hex(0x3a1a08);
    static constexpr Rgba kShadow = Rgba::hex(0x12060c, 0.55);
    static constexpr Rgba kOutline = Rgba::hex(0x2a0a12, 0.9);

    // "gold", "jade", "ruby", "velvet", "night" or "stone"; any other word is velvet.
    static TableTone tone(std::string_view name);
    // The tone a control's state word gives: pressed deepens it, disabled turns it to stone.
    static TableTone toneFor(std::string_view name, std::string_view state);

    static Box whole(const PaintRequest& request);

    // A raised, gold-rimmed plate: resting it stands on its shadow, pressed it sinks onto it,
    // disabled it lies flat. Gives the face that its content goes on.
    static Box plate(const CairoPen& pen, const Box& box, double radius, const TableTone& tone,
                     std::string_view state);
    // A round brass medallion with a glowing middle; gives the middle's radius.
    static double medallion(const CairoPen& pen, double cx, double cy, double radius,
                            const TableTone& tone);
    // Words in the table's lettering: bold, with a rim that sets them off their ground.
    static void words(const CairoPen& pen, std::string_view text, const Box& box, double size,
                      Rgba colour);
    // A little gold diamond, the trim at the corners of frames and boards.
    static void stud(const CairoPen& pen, double cx, double cy, double size);
};

}  // namespace platform
