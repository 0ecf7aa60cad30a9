#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The table's controls: the illustrated action medallions, the icon buttons of the table menu
// and of the bottom bar, worded buttons and tabs, each with its resting, pressed and disabled
// look, and the countdown's gauge and digits.
class TableControlPainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
