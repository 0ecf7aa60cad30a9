/*
 * Stores the waiting players' names through storeNames and turns them into rows only in
 * showAllPaiMaiInfo, so names set while the dialog is open need another call of it to show.
 */
#pragma once

#include <string>

#include "zado/ui/table/NameListDialogUI.h"

namespace zado::ui::table {

// The list of the players waiting for the microphone.
class PaiMaiInfoUI : public NameListDialogUI {
public:
    explicit PaiMaiInfoUI(platform::EventLoop& loop)
        : NameListDialogUI("PaiMaiInfoBGPic", 292, loop) {
        setName("PaiMaiInfoUI");
    }
    std::string className() const override { return "PaiMaiInfoUI"; }

    void setGamePaiMaiList(std::string nameList) { storeNames(std::move(nameList)); }
    void showAllPaiMaiInfo() { rebuild(); }
    void closeGamePaiInfoUI() { close(); }
};

}  // namespace zado::ui::table
