#pragma once

#include <functional>
#include <span>
#include <string>

#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"
#include "zado/userplayer/UnreadTeamBadge.h"

namespace zado::userplayer {

// The judge's narration of a game: its texts go to the judge log and the team log, and the
// fixed phrases among them are announced by their cues. Also the role counters of the table.
class TableJudge {
public:
    TableJudge(TableContext& context, UnreadTeamBadge& badge);

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableJudge>> rows();

    // "ServerFaGuanMess".
    void playerFaGuanSayToClient(const socketdata::ParsedMessage& message);
    // "JingShaMinCountMess".
    void jingShaMinCountMessageToClient(const socketdata::ParsedMessage& message);

    // The rule version of a text-variant table: 3, 4 or 7, 0 for any other table.
    static int tableVersion(int tableId);

private:
    void announceKnockedOut(const std::string& text, std::size_t fragmentAt);

    TableContext& context_;
    UnreadTeamBadge& badge_;
};

}  // namespace zado::userplayer
