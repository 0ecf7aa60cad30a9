#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// What the table shows over its seats: dialog boards, the table menu, the room-chat frame with
// its window for the logs, input bars with their writing field, list rows, page arrows and the
// chat bubbles over the seats.
class TableDialogPainter {
public:
    // The room-chat frame's window, where its logs on the GPU layer are drawn over it.
    static Box chatWindow(const Box& frame);

    static const PaintTable& table();
};

}  // namespace platform
