#pragma once

#include <string>
#include <string_view>

#include "zado/ui/lobby/LobbyCounterUI.h"

namespace zado::ui::lobby {

// The player's name, which the player may select.
class LobbyUserNameUI : public LobbyCounterUI {
public:
    LobbyUserNameUI();
    std::string className() const override { return "LobbyUserNameUI"; }

    void setUserNameText(std::string_view text);
};

}  // namespace zado::ui::lobby
