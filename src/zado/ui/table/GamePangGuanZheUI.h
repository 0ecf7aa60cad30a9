/*
 * Stores the spectators' names through storeNames and turns them into rows only in
 * showAllPangGunZhe, so names set while the dialog is open show after the next call of it.
 */
#pragma once

#include <string>

#include "zado/ui/table/NameListDialogUI.h"

namespace zado::ui::table {

// The list of the table's spectators.
class GamePangGuanZheUI : public NameListDialogUI {
public:
    explicit GamePangGuanZheUI(platform::EventLoop& loop)
        : NameListDialogUI("PangGuanZheAllBGPic", 293, loop) {
        setName("GamePangGuanZheUI");
    }
    std::string className() const override { return "GamePangGuanZheUI"; }

    void setPangGuanZheList(std::string names) { storeNames(std::move(names)); }
    void showAllPangGunZhe() { rebuild(); }
    void closePangGuanZhe() { close(); }
};

}  // namespace zado::ui::table
