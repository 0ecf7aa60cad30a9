#pragma once

#include <string>

#include "zado/ui/table/StatusTextUI.h"

namespace zado::ui::table {

// The name of the player now speaking (voice variant).
class GameSayUserNameUI : public StatusTextUI {
public:
    GameSayUserNameUI();
    std::string className() const override { return "GameSayUserNameUI"; }

    // The family nickname is taken and never shown.
    void setUIText(const std::string& name, const std::string& familyNickname);
};

}  // namespace zado::ui::table
