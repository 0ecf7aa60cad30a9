#pragma once

#include <string>

#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"

namespace zado::testsupport {

// The room the scripted test server deals when a scenario names no tables: 99 tables, every
// sixth one running a game, others waiting for players, the rest empty (the server's
// default_table_string).
inline constexpr int kDefaultRoomTableCount = 99;

inline std::string defaultTableString(int tableId) {
    const std::string id = std::to_string(tableId);
    switch (tableId % 6) {
        case 0:
            return id + "," + std::to_string(tableId % 5 + 1) + "," +
                   std::to_string(12 + tableId % 5) + ",-1";
        case 1:
            return id + ",0," + std::to_string(3 + tableId % 9) + ",-1";
        case 2:
            return id + ",0,13,-1";
        default:
            return id + ",0,0,-1";
    }
}

inline ui::lobby::GameLobbyTableInfoRealListUI::ChairStatusData defaultRoomTables() {
    ui::lobby::GameLobbyTableInfoRealListUI::ChairStatusData data;
    for (int id = 1; id <= kDefaultRoomTableCount; ++id) {
        data["chairStatus" + std::to_string(id)] = defaultTableString(id);
    }
    return data;
}

// A room whose tables all run a full game: no table for quick enter.
inline ui::lobby::GameLobbyTableInfoRealListUI::ChairStatusData fullRoomTables(int tableCount) {
    ui::lobby::GameLobbyTableInfoRealListUI::ChairStatusData data;
    for (int id = 1; id <= tableCount; ++id) {
        data["chairStatus" + std::to_string(id)] = std::to_string(id) + ",3,16,-1";
    }
    return data;
}

}  // namespace zado::testsupport
