#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The table's backgrounds: one village scene of 720 x 1280 by day and by moonlight, of which
// each background picture is the band that starts at its "at=" word, so pictures laid one
// under the other meet without a seam.
class TableScenePainter {
public:
    static constexpr double kSceneWidth = 720;
    static constexpr double kSceneHeight = 1280;

    static const PaintTable& table();
};

}  // namespace platform
