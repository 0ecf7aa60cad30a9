#pragma once

#include "zado/ui/shop/CellButtonUI.h"

namespace zado::ui::shop {

// A shop cell's buy button.
class GouMaiBtnUI : public CellButtonUI {
public:
    explicit GouMaiBtnUI(int index) : CellButtonUI("GouMaiBtnPic", index) {}
    std::string className() const override { return "GouMaiBtnUI"; }
};

}  // namespace zado::ui::shop
