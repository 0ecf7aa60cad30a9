#pragma once

#include "zado/ui/shop/CellButtonUI.h"

namespace zado::ui::shop {

// An outfit cell's give button.
class ZengSongBtnUI : public CellButtonUI {
public:
    explicit ZengSongBtnUI(int index) : CellButtonUI("ZengSongBtnPic", index) {}
    std::string className() const override { return "ZengSongBtnUI"; }
};

}  // namespace zado::ui::shop
