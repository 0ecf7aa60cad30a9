#pragma once

#include <span>
#include <string>
#include <vector>

#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// Gifts at the table: the player opens the gift picker, chooses a recipient there or in the
// list of the seated players and gives; the server charges the price and tells every client to
// play the gift's animation on the recipient's seat. Neither the giver's beans nor his seat are
// the client's concern, and gifts have no cool-down.
class TableGifts {
public:
    explicit TableGifts(TableContext& context) : context_(context) {}

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableGifts>> rows();

    // The gift button: the picker opens with the selected seat as the recipient, if any.
    void clickPresentBtn();
    // The picker's give button: a gift that passes its checks is sent, with the gift's sound.
    void clickPresentZengSongBtn();
    // "ServerPresent": the gift's animation on the seat named.
    void presentToPlayer(const socketdata::ParsedMessage& message);
    // The picker asks for its list of recipients, and one of them was picked.
    void showViewPresentAccepterUI();
    void clickViewPresentAccepterCellUI();
    // One entry per occupied seat in seat order: the seat index, "," and the name.
    std::vector<std::string> getAllPlayerInfoList() const;

private:
    // The picker's recipient seat, -1 when it holds none.
    int recipientSeat() const;

    TableContext& context_;
};

}  // namespace zado::userplayer
