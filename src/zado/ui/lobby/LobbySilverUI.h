#pragma once

#include <string>
#include <string_view>

#include "zado/ui/lobby/LobbyCounterUI.h"

namespace zado::ui::lobby {

// The silver-bean counter.
class LobbySilverUI : public LobbyCounterUI {
public:
    LobbySilverUI();
    std::string className() const override { return "LobbySilverUI"; }

    void setSilverText(std::string_view text);
    // The field's width only, for the shop's and the wardrobe's narrower frames.
    void setWidth(double width) override { setFieldWidth(width); }
};

}  // namespace zado::ui::lobby
