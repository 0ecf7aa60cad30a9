/*
 * Fills a lobby row with one table's data, replacing what it held.
 */
#include "zado/ui/lobby/GameLobbyTableInfoCellUI.h"

#include <utility>

namespace zado::ui::lobby {

void GameLobbyTableInfoCellUI::showTableDetailInfo(TableInfo info) {
    index_ = info.tableId;
    info_ = std::move(info);
}

}  // namespace zado::ui::lobby
