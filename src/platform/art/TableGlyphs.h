#pragma once

#include "platform/art/CairoPen.h"

#include <string_view>

namespace platform {

// The small pictures on the table's emblems and buttons, each drawn in one ink into the square
// centred in a box: role emblems, action pictures and the menu's and bottom bar's icons.
class TableGlyphs {
public:
    // False, and nothing drawn, for a glyph it does not know.
    static bool draw(const CairoPen& pen, std::string_view glyph, const Box& box, Rgba ink);
};

}  // namespace platform
