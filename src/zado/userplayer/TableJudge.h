#pragma once

#include <functional>
#include <string>

#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/RequiredScreen.h"
#include "zado/userplayer/UnreadTeamBadge.h"

namespace zado::userplayer {

// The judge's narration of a game: its texts go to the judge log and the team log, and the
// fixed phrases among them are announced by their cues. Also the role counters of the table.
class TableJudge {
public:
    // Appends a cue to the engine's announcement queue and starts the queue.
    using QueueCue = std::function<void(const std::string&)>;

    TableJudge(const entity::UserTableEntity& table, RequiredScreen screen, UnreadTeamBadge& badge,
               QueueCue queueCue);

    // "ServerFaGuanMess".
    void playerFaGuanSayToClient(const socketdata::ParsedMessage& message);
    // "JingShaMinCountMess".
    void jingShaMinCountMessageToClient(const socketdata::ParsedMessage& message);

    // The rule version of a text-variant table: 3, 4 or 7, 0 for any other table.
    static int tableVersion(int tableId);

private:
    void announceKnockedOut(const std::string& text, std::size_t fragmentAt);

    const entity::UserTableEntity& table_;
    RequiredScreen screen_;
    UnreadTeamBadge& badge_;
    QueueCue queueCue_;
};

}  // namespace zado::userplayer
