#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "zado/entity/GameSyncEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/socketdata/SeatRecord.h"
#include "zado/userplayer/SeatRoster.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// Who is at the table: the seats as the server's snapshots and sit-downs fill them, the
// spectators, the owner with his controls, and the player's own requests for a seat and for the
// start. Every change of the people refreshes the kick list, the spectator list and the name list
// that the kick-by-name check searches.
class TableSeats {
public:
    explicit TableSeats(TableContext& context);

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableSeats>> rows();

    // "TPlayerInfo" and "STPlayerInfo": the whole table. A seat record short of parts reads the
    // missing ones as empty, and the snapshot goes on with the next seat.
    void applySnapshot(const socketdata::ParsedMessage& message);
    // "PlayerAgreeStartGameMessage": a player took a seat.
    void playerAgreeStartGameMessage(const socketdata::ParsedMessage& message);
    // "SendPangGuanZheInfo": the spectators changed.
    void serverSendPangGuanZheInfoClient(const socketdata::ParsedMessage& message);
    // A player left: a waiting table frees his seat; the player's own leaving frees it always
    // and leaves the lists and the owner alone.
    void playerLeft(const socketdata::ParsedMessage& message, bool own);

    void rosterRefresh(std::string_view spectators);
    // Gives whether the player is the owner; a seat outside the table marks nobody.
    bool dealFangZhuInfo(int ownerSeat);
    bool checkFangZhuInfo(int ownerSeat) const;

    // Taps on a seat and on the owner's start button; a tapped seat outside the table asks for
    // nothing.
    void clickSitDown();
    void clickStartGameBtn();

private:
    std::string myUidText() const;
    void fillSeat(const socketdata::SeatRecord& record, int seat, bool own, int ownSeatIndex);
    void emptySeat(int seat);
    void revealCards();
    void resetLeftSeat(int seat);

    TableContext& context_;
    SeatRoster roster_;
};

}  // namespace zado::userplayer
