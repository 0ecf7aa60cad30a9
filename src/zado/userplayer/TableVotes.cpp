#include "zado/userplayer/TableVotes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/SeatLists.h"
#include "zado/util/TableVariant.h"
#include "zado/util/TextParts.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

constexpr std::size_t kDebateList = 2;
constexpr std::size_t kFreeSpeaker = 2;
constexpr std::size_t kMaySpeak = 2;
constexpr std::size_t kPhase = 2;

enum Phase : int {
    kFreeSpeech = 1,
    kDebate = 3,
    kOutsideDebate = 4,
};

}  // namespace

TableVotes::TableVotes(entity::UserTableEntity& table, entity::GameSyncEntity& tokens,
                       const std::shared_ptr<entity::UserEntity>& me,
                       const std::shared_ptr<ui::table::TableScreen>& screen, PhaseClocks& clocks,
                       Cue cue)
    : TablePart(table, me, screen), tokens_(tokens), clocks_(clocks), cue_(std::move(cue)) {}

std::string TableVotes::debateSeats(std::string_view list) {
    const std::vector<int> seats = socketdata::SeatLists::debateSeats(list);
    const auto stranger =
        std::find_if_not(seats.begin(), seats.end(), &entity::UserTableEntity::isSeat);
    if (stranger == seats.end()) {
        return std::string(list);
    }
    const util::TextParts elements(list, ',');
    const std::string_view first = elements.at(static_cast<std::size_t>(stranger - seats.begin()));
    const auto kept = static_cast<std::size_t>(first.data() - list.data());
    // Without the comma before the stranger.
    return std::string(list.substr(0, kept == 0 ? 0 : kept - 1));
}

void TableVotes::touPiaoTimeToPlayer(const ParsedMessage& message) {
    clocks_.setPlayXunMen(false);
    const int ticks = util::TableVariant::current().voteTicks;
    clocks_.setToupiaoRepeat(ticks);
    clocks_.startTouPiaoTimer(ticks);
    auto& pane = screen();
    pane.showTime();
    pane.removeAllLaba();
    if (!inPlay()) {
        // Players out and spectators leave the debaters for the next player in play.
        return;
    }
    tokens_.setTouPiaoSyncId(ownSeatToken(message));
    pane.showBtnByChairId("tp", ownSeat(), table_.getPkPlayerChairId());
    table_.setPkPlayerChairId("");
}

void TableVotes::pkInfoToClient(const ParsedMessage& message) {
    screen().showPkMC(debateSeats(message.field(kDebateList)));
}

void TableVotes::serverPKChairIdToClient(const ParsedMessage& message) {
    const std::string seats = debateSeats(message.field(kDebateList));
    table_.setPkPlayerChairId(seats);
    screen().hidePkMC(seats);
}

void TableVotes::baiTianGongGongFaYanToClient(const ParsedMessage& message) {
    auto& pane = screen();
    pane.removeAllRenWuBtn();
    table_.setPublicChatFlag(true);
    table_.setSayUserId(message.wholeNumber(kFreeSpeaker));
    table_.setTianFlag(kFreeSpeech);
    clocks_.startSayTimerHandler(kFreeSpeechTicks);
    pane.showTime();
    pane.addFaGuanChatText(std::string(socketdata::JudgeLines::FREE_SPEECH));
    cue_("ZiYouFaYan");
}

void TableVotes::startDebateClock() {
    clocks_.startPKTimerHandler();
    screen().showTime();
}

void TableVotes::noPkUserNoFaYanToClient(const ParsedMessage& message) {
    startDebateClock();
    if (message.field(kMaySpeak) == "false") {
        table_.setPublicChatFlag(false);
        table_.setTianFlag(kDebate);
    }
}

void TableVotes::changWaiFaYanToClient(const ParsedMessage& message) {
    startDebateClock();
    if (message.field(kMaySpeak) == "true") {
        table_.setPublicChatFlag(true);
        return;
    }
    table_.setPublicChatFlag(false);
    table_.setTianFlag(kOutsideDebate);
}

void TableVotes::setGameStateMessageToClient(const ParsedMessage& message) {
    table_.setTianFlag(message.wholeNumber(kPhase));
    // Last words, debate and outside debate each keep some players quiet.
    const std::string_view phase = message.field(kPhase);
    if (phase == "2" || phase == "3" || phase == "4") {
        table_.setPublicChatFlag(false);
    }
}

}  // namespace zado::userplayer
