#pragma once

#include <string>
#include <string_view>

#include "zado/ui/lobby/LobbyCounterUI.h"

namespace zado::ui::lobby {

// The gold-bean counter.
class LobbyMoneyUI : public LobbyCounterUI {
public:
    LobbyMoneyUI();
    std::string className() const override { return "LobbyMoneyUI"; }

    void setMoneyText(std::string_view text);
    // The field's width only, for the shop's and the wardrobe's narrower frames.
    void setWidth(double width) override { setFieldWidth(width); }
};

}  // namespace zado::ui::lobby
