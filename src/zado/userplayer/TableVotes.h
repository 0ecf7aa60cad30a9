#pragma once

#include <memory>
#include <string>

#include "zado/entity/GameSyncEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TablePart.h"

namespace zado::userplayer {

// The day's vote and debate: the vote clock with the vote buttons, limited to the debaters once
// the server named them, the free speech of everybody, the debate and the outside debate, and
// the phase the server sets. The phase and the public-chat gate kept here are what the text
// variant's chat rules read.
class TableVotes : public TablePart {
public:
    TableVotes(entity::UserTableEntity& table, entity::GameSyncEntity& tokens,
               const std::shared_ptr<entity::UserEntity>& me,
               const std::shared_ptr<ui::table::TableScreen>& screen, PhaseClocks& clocks, Cue cue);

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

    entity::GameSyncEntity& tokens_;
    PhaseClocks& clocks_;
    Cue cue_;
};

}  // namespace zado::userplayer
