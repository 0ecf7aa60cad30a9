#pragma once

#include <memory>
#include <span>
#include <string>

#include "zado/entity/GameSyncEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"
#include "zado/userplayer/UnreadTeamBadge.h"

namespace zado::userplayer {

// The night: its clock, the role buttons a living role holder gets with the token of his seat,
// the hints the killers and the detectives pass in their team, the detective's check result,
// the self-exposure token, the day and night background and the doctor's injection marks.
class TableNight {
public:
    TableNight(TableContext& context, UnreadTeamBadge& badge);

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableNight>> rows();

    // "ServerHeiTianSync".
    void heiTianSyncToPlayer(const socketdata::ParsedMessage& message);
    // "ServerZevEduPiao" and "ServerYanRenPiao": a team mate's suggestion.
    void zevEduPiaoToClient(const socketdata::ParsedMessage& message);
    void yanRenPiaoToClient(const socketdata::ParsedMessage& message);
    // "ServerChaRenChairCard": what the detectives' check found.
    void chaRenChairCardToClient(const socketdata::ParsedMessage& message);
    // "ServerBaoFeiSyncId".
    void sayBaoFeiSyncIdToPlayer(const socketdata::ParsedMessage& message);
    // "ServerGameState": day or night.
    void serverGameStateToClient(const socketdata::ParsedMessage& message);
    // "InjectInfo".
    void getServerInjectInfo(const socketdata::ParsedMessage& message);

    // A night of the full length, at whose half the voice variant plays its night cue.
    static constexpr int kNightTicks = 60;

private:
    // A team hint for the holders of that card, from the suggester's and the suggested seat.
    using Hint = std::string (*)(int suggester, int suggested);
    void teamHint(const socketdata::ParsedMessage& message, std::string_view card, Hint hint);

    TableContext& context_;
    UnreadTeamBadge& badge_;
};

}  // namespace zado::userplayer
