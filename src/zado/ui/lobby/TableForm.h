#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"

namespace zado::ui::lobby {

// The hall's place of the table list and its adapter to the table model; the list itself is
// drawn on the GPU layer over this place.
class TableForm : public platform::Sprite {
public:
    explicit TableForm(std::shared_ptr<GameLobbyTableInfoRealListUI> tableModel);
    std::string className() const override { return "TableForm"; }

    void buildRoom(int tableCount, const GameLobbyTableInfoRealListUI::ChairStatusData& data,
                   const std::string& requestURL);
    // A single table's new string, read by the rules of the model's variant.
    void setGameTableMessageInfo(int tableId, std::string_view tableChoiceMessage);
    void showRoomOrderByItem(const std::string& item, int orderFlg, int quyu);
    int getQuickEnterTableId(int grade, int quYu) const;
    // No table of the hall carries a password owner or a head count for the entry road.
    static std::string getPasswdUidAndRenShu(int tableId);

private:
    std::shared_ptr<GameLobbyTableInfoRealListUI> tableModel_;
};

}  // namespace zado::ui::lobby
