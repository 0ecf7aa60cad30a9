#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The little signs on and around the seats: the VIP, "发言中", "排麦中", "房主" and "我"
// badges, the needle mark, the unread count, the speaking horn, the "PK" mark and the hints in
// the table's corner.
class TableBadgePainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
