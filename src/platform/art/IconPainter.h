#pragma once

#include "platform/art/PaintTable.h"

#include <optional>

namespace platform {

// Badges, role icons, marks, numerals, emotes, figure parts and the frames of animated clips.
class IconPainter {
public:
    static const PaintTable& table();
    // The part of a frame that its painting covers, for a clip whose frames leave the rest of
    // the picture clear (a sweep's light); nullopt for any other.
    static std::optional<Box> paintedPart(const PaintRequest& request);
};

}  // namespace platform
