#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The lobby's picture buttons and bars: entry tiles with their glyph, the joined bottom bar's
// segments, ribbon titles and list rows with their marker.
class EntryPainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
