#include "zado/userplayer/SeatActions.h"

#include <utility>

#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {

using entity::GameSyncEntity;
using socketdata::SendXmlHelper;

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

SeatActions::SeatActions(entity::UserTableEntity& table, const GameSyncEntity& tokens,
                         const std::shared_ptr<entity::UserEntity>& me,
                         const std::shared_ptr<ui::table::TableScreen>& screen, Send send,
                         Prompt prompt)
    : TablePart(table, me, screen),
      tokens_(tokens),
      send_(std::move(send)),
      prompt_(std::move(prompt)) {}

void SeatActions::chooseSeat(const Choice& choice) {
    auto& pane = screen();
    const int chosen = pane.getClickRenWuChairId();
    pane.setAllClickFlgFalse();
    if (chosen == -1) {
        return;
    }
    if (table_.getUidByChairId(chosen) == 0) {
        prompt_("该座位无人，请选择玩家！");
        return;
    }
    send_(choice.build(std::to_string(table_.getTableId()), std::to_string(table_.getChairId()),
                       std::to_string(myUid()), std::to_string(chosen),
                       GameSyncEntity::written((tokens_.*choice.token)())));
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
    screen().setAllClickFlgFalse();
    send_(SendXmlHelper::buildClientBaoFeiXml(
        std::to_string(table_.getTableId()), std::to_string(table_.getChairId()),
        std::to_string(myUid()), GameSyncEntity::written(tokens_.getBaoFeiSyncId())));
}

}  // namespace zado::userplayer
