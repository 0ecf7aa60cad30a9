/*
 * Hands the hall's calls on to the table model it shares and keeps no table state of its own; the
 * model builds, orders and searches the list.
 */
#include "zado/ui/lobby/TableForm.h"

#include <utility>

namespace zado::ui::lobby {

TableForm::TableForm(std::shared_ptr<GameLobbyTableInfoRealListUI> tableModel)
    : tableModel_(std::move(tableModel)) {}

void TableForm::buildRoom(int tableCount, const GameLobbyTableInfoRealListUI::ChairStatusData& data,
                          const std::string& requestURL) {
    tableModel_->buildAllTableInfo(tableCount, data, requestURL);
}

void TableForm::setGameTableMessageInfo(int tableId, std::string_view tableChoiceMessage) {
    // Each catalogue has its own reset call for a table's string. The variant is asked at every
    // update rather than remembered, so the choice follows the model.
    if (tableModel_->variant().catalogue == util::TableVariant::Catalogue::Voice) {
        tableModel_->resetOneTableInfo(tableId, tableChoiceMessage);
    } else {
        tableModel_->resetTextOneTableInfo(tableId, tableChoiceMessage);
    }
}

void TableForm::showRoomOrderByItem(const std::string& item, int orderFlg, int quyu) {
    tableModel_->showTableListByType(item, orderFlg, quyu);
}

int TableForm::getQuickEnterTableId(int grade, int quYu) const {
    return tableModel_->getQuickEnterTableId(grade, quYu);
}

std::string TableForm::getPasswdUidAndRenShu(int /*tableId*/) {
    return "-1,0";
}

}  // namespace zado::ui::lobby
