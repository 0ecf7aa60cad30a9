#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// One game at the table from its start to its end: the start locks what only makes sense while
// waiting, the end stores the player's totals, empties the table state and brings the waiting
// table back; between them the result text and the cards the server reveals.
class TableGameRound {
public:
    // What the end of a game asks of the engine beyond this class.
    struct Hooks {
        // The voice table's speaking and queue buttons, as the game state has them.
        std::function<void()> showFaYanAndPaiMaiBtn;
        // Asks the server who sits at the table now.
        std::function<void()> refreshSeats;
    };

    TableGameRound(TableContext& context, Hooks hooks);

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableGameRound>> rows();

    // "ServerGameStart".
    void playerGameStartToClient(const socketdata::ParsedMessage& message);
    // "ServerGameOver".
    void playerGameOverMessToClient(const socketdata::ParsedMessage& message);
    // "ServerGameResultMess".
    void gameResultMessToPlayer(const socketdata::ParsedMessage& message);
    // "ShowPlayerShenFenInfo".
    void showPlayerShenFenInfo(const socketdata::ParsedMessage& message);

private:
    void zeroRoleCounters();
    void takeOwnTotals(const socketdata::ParsedMessage& message);
    // The tiles of the last game give way to empty chairs, as the table state now has them.
    void emptyTiles();

    TableContext& context_;
    Hooks hooks_;
};

}  // namespace zado::userplayer
