#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The shell's and the lobby's backgrounds: a town at dusk behind the login and the room
// picker, a calm lounge behind the lobby's own screens, tiles that repeat without a seam, and
// the opening emblem.
class ScenePainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
