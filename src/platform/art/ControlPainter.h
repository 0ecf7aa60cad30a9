#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// Panels, screens, bars and the controls whose look follows their state word.
class ControlPainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
