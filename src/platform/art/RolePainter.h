#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The role emblems: a brass medallion for each role with its own picture (a house for the
// civilian, an eye mask for the killer, a police shield for the detective, a cross for the
// doctor, a crosshair for the sniper). Animated emblems flare and settle on the still one.
class RolePainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
