#pragma once

#include <span>
#include <string_view>

#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// The emotes a seated player sends to the table: nine paid ones (the server charges 2 gold
// beans) and fifteen free ones behind grade gates. While a game runs one emote of either kind
// may go out per cool-down; while the table waits only the seat, the gates and the beans count.
// The server echoes every emote to the table, and reports the sender's new balance.
class TableEmotes {
public:
    // One button of the emote picker.
    struct Emote {
        ui::table::TableScreen::Control (ui::table::TableScreen::*button)();
        std::string_view code;
        // Paid only: the balance is looked at before the cool-down.
        bool beansBeforeCoolDown = false;
    };
    // The picker's 24 buttons, paid first, then moon, sun and detective.
    static std::span<const Emote> emotes();

    explicit TableEmotes(TableContext& context) : context_(context) {}

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableEmotes>> rows();

    // The menu's magic entry: the picker opens on its ordinary tab with the player's grade.
    void clickMoFaPic();
    // A tap on one of the picker's buttons.
    void clickEmote(const Emote& emote);
    // "ServerBiaoQingMessage": the emote plays on the seat named.
    void biaoQingToPlayer(const socketdata::ParsedMessage& message);
    // "ServerMoFaUserMoney": the player's own balance after a paid emote.
    void moFaUserMoneyToPlayer(const socketdata::ParsedMessage& message);

private:
    int grade() const;
    void send(const Emote& emote, bool paid);

    TableContext& context_;
};

}  // namespace zado::userplayer
