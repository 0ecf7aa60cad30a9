#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The seats of the table: velvet chairs empty and taken, the gilt frame of a taken seat, the
// brass seat-number plaques, the selection frame, the dead mark and the "出局" stamp.
class SeatPainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
