/*
 * Turns a tap on a role button into a request to the server, stamped with the sync token kept for
 * that action. The five actions aimed at a seat share chooseSeat and differ only in their Choice;
 * the self-exposure has no target and builds its request directly. No state is kept here: seat,
 * table and tokens are read from the context at each tap.
 */
#include "zado/userplayer/SeatActions.h"

#include <utility>

#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {

using entity::GameSyncEntity;
using socketdata::SendXmlHelper;

// Pairs a request builder with the getter of its token, so that one action cannot be sent with
// another's token. A further seat action needs only a new constant and a click method.
struct SeatActions::Choice {
    std::string (*build)(std::string_view tableId, std::string_view chairId, std::string_view uid,
                         std::string_view xuanChairId, std::string_view syncId);
    const GameSyncEntity::Token& (GameSyncEntity::*token)() const;
};

namespace {

const SeatActions::Choice kZevEdu{&SendXmlHelper::buildClientZevEduPiaoXml,
                                  &GameSyncEntity::getZevEduSyncId};
const SeatActions::Choice kYanRen{&SendXmlHelper::buildClientYanRenPiaoXml,
                                  &GameSyncEntity::getYanRenSyncId};
const SeatActions::Choice kZhaZhen{&SendXmlHelper::buildClientZhaZhenPiaoXml,
                                   &GameSyncEntity::getZhaZhenSyncId};
const SeatActions::Choice kJuJi{&SendXmlHelper::buildClientJuJiPiaoXml,
                                &GameSyncEntity::getJuJiSyncId};
const SeatActions::Choice kTouPiao{&SendXmlHelper::buildClientTouPiaoXml,
                                   &GameSyncEntity::getTouPiaoSyncId};

}  // namespace

SeatActions::SeatActions(TableContext& context) : context_(context) {}

void SeatActions::chooseSeat(const Choice& choice) {
    auto& pane = context_.screen();
    const int chosen = pane.getClickRenWuChairId();
    // Lowered on every path, also when no seat was chosen or the chosen one is empty, so the
    // player has to pick again.
    pane.setAllClickFlgFalse();
    if (chosen == -1) {
        return;
    }
    // A uid of 0 marks an empty seat; the player is told and nothing is sent.
    if (context_.table().getUidByChairId(chosen) == 0) {
        context_.prompt("该座位无人，请选择玩家！");
        return;
    }
    // The order matters and the compiler cannot check it, as all five are strings: own seat 3
    // choosing seat 5 passes "3" second and "5" fourth. The temporaries live until build returns,
    // so its views stay valid.
    context_.send(choice.build(std::to_string(context_.table().getTableId()),
                               std::to_string(context_.table().getChairId()),
                               std::to_string(context_.myUid()), std::to_string(chosen),
                               GameSyncEntity::written((context_.tokens().*choice.token)())));
}

void SeatActions::clickZevEduPic() {
    chooseSeat(kZevEdu);
}

void SeatActions::clickYanRenPic() {
    chooseSeat(kYanRen);
}

void SeatActions::clickZhaZhenPic() {
    chooseSeat(kZhaZhen);
}

void SeatActions::clickAnShaPic() {
    chooseSeat(kJuJi);
}

void SeatActions::clickTouPiaoPic() {
    chooseSeat(kTouPiao);
}

void SeatActions::clickLeftBaoFeiPic() {
    context_.screen().setAllClickFlgFalse();
    context_.send(SendXmlHelper::buildClientBaoFeiXml(
        std::to_string(context_.table().getTableId()),
        std::to_string(context_.table().getChairId()), std::to_string(context_.myUid()),
        GameSyncEntity::written(context_.tokens().getBaoFeiSyncId())));
}

}  // namespace zado::userplayer
