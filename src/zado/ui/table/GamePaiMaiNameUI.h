#pragma once

#include "zado/ui/table/StatusTextUI.h"

namespace zado::ui::table {

// The line naming the players who wait for the microphone.
class GamePaiMaiNameUI : public StatusTextUI {
public:
    GamePaiMaiNameUI();
    std::string className() const override { return "GamePaiMaiNameUI"; }
};

}  // namespace zado::ui::table
