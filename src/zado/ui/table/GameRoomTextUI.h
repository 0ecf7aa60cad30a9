#pragma once

#include "zado/ui/table/StatusTextUI.h"

namespace zado::ui::table {

// The caption with the room and table name: white, centred, wrapping inside its 34-px box.
class GameRoomTextUI : public StatusTextUI {
public:
    GameRoomTextUI();
    std::string className() const override { return "GameRoomTextUI"; }

    // The font size of texts set afterwards, and the field's width.
    void setTextSize(int size, int width);
};

}  // namespace zado::ui::table
