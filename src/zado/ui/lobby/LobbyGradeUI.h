#pragma once

#include <string>
#include <string_view>

#include "zado/ui/lobby/LobbyCounterUI.h"

namespace zado::ui::lobby {

// The grade title of a score.
class LobbyGradeUI : public LobbyCounterUI {
public:
    LobbyGradeUI();
    std::string className() const override { return "LobbyGradeUI"; }

    void setGrade(double score);
};

}  // namespace zado::ui::lobby
