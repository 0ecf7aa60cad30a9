#pragma once

#include <string>

#include "zado/ui/table/NameListDialogUI.h"

namespace zado::ui::table {

// The list of the table's spectators.
class GamePangGuanZheUI : public NameListDialogUI {
public:
    GamePangGuanZheUI() : NameListDialogUI("PangGuanZheAllBGPic", 293) {
        setName("GamePangGuanZheUI");
    }
    std::string className() const override { return "GamePangGuanZheUI"; }

    void setPangGuanZheList(std::string names) { storeNames(std::move(names)); }
    void showAllPangGunZhe() { rebuild(); }
    void closePangGuanZhe() { close(); }
};

}  // namespace zado::ui::table
