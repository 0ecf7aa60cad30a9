#pragma once

#include "platform/art/CairoPen.h"

#include <string_view>

namespace platform {

// The small pictures that tell the lobby's entries apart: a trophy for the leaderboard, a bag
// for the shop, and so on, each drawn in one colour in the largest square of a box.
class LobbyGlyphs {
public:
    // False for a name that has no glyph; nothing is drawn then.
    static bool draw(const CairoPen& pen, std::string_view glyph, const Box& box, Rgba colour);
};

}  // namespace platform
