#pragma once

#include "platform/art/PaintTable.h"

namespace platform {

// The emote chooser's buttons as faces: "face:<tab>:<expression>:<state>", each expression its
// own eyes, mouth and sign, each tab its own face (plain, sun, moon, detective's cap).
class EmoteFacePainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
