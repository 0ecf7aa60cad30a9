#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// Badges, role icons, marks, numerals, emotes, figure parts and the frames of animated clips.
class IconPainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
