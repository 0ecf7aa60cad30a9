#include "zado/userplayer/TableGameRound.h"

#include <string_view>
#include <utility>

#include "zado/util/NumberText.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

// Fields of "ServerGameOver": one block of sixteen per datum, seat 0 first.
constexpr std::size_t kOverUserIds = 2;
constexpr std::size_t kOverWins = 18;
constexpr std::size_t kOverLosses = 34;
// Fields of "ServerGameResultMess".
constexpr std::size_t kResultUserId = 2;
constexpr std::size_t kResultText = 3;
// Field of "ShowPlayerShenFenInfo".
constexpr std::size_t kRoleList = 2;

std::size_t ofSeat(std::size_t block, int seat) {
    return block + static_cast<std::size_t>(seat);
}

}  // namespace

TableGameRound::TableGameRound(entity::UserTableEntity& table,
                               const std::shared_ptr<entity::UserEntity>& me, RequiredScreen screen,
                               PhaseClocks& clocks, Hooks hooks)
    : table_(table), me_(me), screen_(screen), clocks_(clocks), hooks_(std::move(hooks)) {}

void TableGameRound::zeroRoleCounters() {
    auto& screen = screen_.get();
    screen.setJingChaNumText("0");
    screen.setShaShouNumText("0");
    screen.setPingMinNumText("0");
    screen.setJJNumText("0");
    screen.setYNumText("0");
    screen.setSLLRNumText("0");
    screen.setHHDNumText("0");
    screen.setTSNumText("0");
    screen.setEMNumText("0");
}

void TableGameRound::playerGameStartToClient(const ParsedMessage&) {
    table_.setGameStart(1);
    table_.setTianFlag(-1);
    table_.setPkPlayerChairId("");
    auto& screen = screen_.get();
    screen.removeAllShenFen();
    screen.removeAllFangZhu();
    screen.initChatText(me_ ? me_->getRequestURL() : "");
    screen.showKickPlayerUnableBtn();
    screen.showMoFaDisabledPic();
    screen.removeLeftDownBtn();
    if (util::TableVariant::current().voiceRoom) {
        screen.showQieMaiSelPic();
        hooks_.showFaYanAndPaiMaiBtn();
    } else {
        screen.removeStartGameBtn();
        screen.removeStartGameDisableBtn();
        zeroRoleCounters();
    }
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        if (table_.getUidByChairId(seat) == 0) {
            screen.setChairBG(seat);
        }
    }
}

void TableGameRound::takeOwnTotals(const ParsedMessage& message) {
    if (!me_) {
        return;
    }
    // The user ids compare as texts: "0012" is not the player 12.
    const std::string own = std::to_string(me_->getUid());
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        if (message.field(ofSeat(kOverUserIds, seat)) == own) {
            me_->setWin(message.wholeNumber(ofSeat(kOverWins, seat)));
            me_->setLose(message.wholeNumber(ofSeat(kOverLosses, seat)));
            return;
        }
    }
}

void TableGameRound::emptyTiles() {
    auto& screen = screen_.get();
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        screen.setInitRenWuByIndex(seat);
        screen.setChairBG(seat);
    }
}

void TableGameRound::playerGameOverMessToClient(const ParsedMessage& message) {
    auto& screen = screen_.get();
    screen.removeAllPresent();
    screen.removeAllShenFen();
    const bool voice = util::TableVariant::current().voiceRoom;
    if (!voice) {
        zeroRoleCounters();
        screen.showStartGameDisBtnPic();
    }
    screen.removeLeftDownBtn();
    takeOwnTotals(message);
    clocks_.stopAllTimer();
    table_.initTableEntity();
    table_.setGameStart(0);
    screen.setGameRoomBG(0);
    screen.removeAllRenWuBtn();
    if (voice) {
        hooks_.showFaYanAndPaiMaiBtn();
    }
    screen.showFangZhuKickSelPic();
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        screen.removeRenWuBGUI(seat);
    }
    table_.setTianFlag(-1);
    screen.showMoFaPic();
    if (me_ && me_->getNeiShiPin() == 1) {
        if (voice) {
            screen.showQieMaiPic();
        }
        screen.showKickPlayerPic();
    } else if (voice) {
        screen.showQieMaiSelPic();
    }
    // The table state now seats nobody; the tiles follow it, and the server's answer seats
    // again whoever still sits, on the tiles and in the state alike.
    emptyTiles();
    hooks_.refreshSeats();
}

void TableGameRound::gameResultMessToPlayer(const ParsedMessage& message) {
    const std::string_view text = message.field(kResultText);
    if (!me_ || message.wholeNumber(kResultUserId) != me_->getUid() || text.empty()) {
        return;
    }
    screen_.get().showGameOverMsgDiaUI(std::string(text));
}

void TableGameRound::showPlayerShenFenInfo(const ParsedMessage& message) {
    const std::string_view list = message.field(kRoleList);
    auto& screen = screen_.get();
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, end - start);
        start = end + 1;
        if (item.empty()) {
            continue;
        }
        const std::size_t colon = item.find(':');
        const int seat = util::NumberText::leadingInt(item.substr(0, colon));
        if (!entity::UserTableEntity::isSeat(seat)) {
            // The items after a seat that is none stay hidden.
            return;
        }
        const std::string card(colon == std::string_view::npos ? "" : item.substr(colon + 1));
        screen.setYouXiRenWuCard(seat, card);
        screen.showCard(seat, false);
    }
}

}  // namespace zado::userplayer
