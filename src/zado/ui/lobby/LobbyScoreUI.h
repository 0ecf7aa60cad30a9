/*
 * Declares a counter that takes finished text, so turning a number into text is left to the
 * caller.
 */
#pragma once

#include <string>
#include <string_view>

#include "zado/ui/lobby/LobbyCounterUI.h"

namespace zado::ui::lobby {

// The score.
class LobbyScoreUI : public LobbyCounterUI {
public:
    LobbyScoreUI();
    std::string className() const override { return "LobbyScoreUI"; }

    void setScoreText(std::string_view text);
};

}  // namespace zado::ui::lobby
