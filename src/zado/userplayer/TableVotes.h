#pragma once

#include <memory>
#include <span>
#include <string>

#include "zado/entity/GameSyncEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// The day's vote and debate: the vote clock with the vote buttons, limited to the debaters once
// the server named them, the free speech of everybody, the debate and the outside debate, and
// the phase the server sets. The phase and the public-chat gate kept here are what the text
// variant's chat rules read.
class TableVotes {
public:
    explicit TableVotes(TableContext& context);

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableVotes>> rows();

    // "ServerTouPiaoTimeSync".
    void touPiaoTimeToPlayer(const socketdata::ParsedMessage& message);
    // "ServerPkInfo": the debaters are shown.
    void pkInfoToClient(const socketdata::ParsedMessage& message);
    // "ServerPKChairId": the next vote is among these seats only.
    void serverPKChairIdToClient(const socketdata::ParsedMessage& message);
    // "ServerBaiTianGongGongFaYan": two minutes for everybody.
    void baiTianGongGongFaYanToClient(const socketdata::ParsedMessage& message);
    // "ServerNoPkUserNoFaYan" and "ServerChangWaiFaYan": may the player speak in the debate.
    void noPkUserNoFaYanToClient(const socketdata::ParsedMessage& message);
    void changWaiFaYanToClient(const socketdata::ParsedMessage& message);
    // "BackWanJiaGameState".
    void setGameStateMessageToClient(const socketdata::ParsedMessage& message);

    static constexpr int kFreeSpeechTicks = 120;

    // A debate list as far as it names seats: from an element that is no seat on, nothing.
    static std::string debateSeats(std::string_view list);

private:
    void startDebateClock();

    TableContext& context_;
};

}  // namespace zado::userplayer
