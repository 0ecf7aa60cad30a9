/*
 * Turns the server's vote and debate messages into clocks, buttons and table state. rows() binds
 * each message kind to its handler, and the handlers share no data of their own: they meet in the
 * table state, the clocks and the screen reached through the context. The debater list links two
 * of them: serverPKChairIdToClient stores it, and the next vote of a player in play limits the
 * buttons to it and clears it. The remaining handlers mainly move the phase flag and the
 * public-chat gate.
 */
#include "zado/userplayer/TableVotes.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/SeatLists.h"
#include "zado/util/TextParts.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

// One field name carries a different meaning in each message kind, so each meaning has its own
// constant.
constexpr socketdata::FieldName kDebateList = "c1";
constexpr socketdata::FieldName kFreeSpeaker = "c1";
constexpr socketdata::FieldName kMaySpeak = "c1";
constexpr socketdata::FieldName kPhase = "c1";

// These share one flag with the numbers setGameStateMessageToClient stores straight from the
// server, so the values must stay equal to the server's.
enum Phase : int {
    kFreeSpeech = 1,
    kDebate = 3,
    kOutsideDebate = 4,
};

}  // namespace

TableVotes::TableVotes(TableContext& context) : context_(context) {}

std::span<const TableRow<TableVotes>> TableVotes::rows() {
    // Static, because the returned span only points at the table.
    static const TableRow<TableVotes> table[] = {
        {"ServerTouPiaoTimeSync", &TableVotes::touPiaoTimeToPlayer},
        {"ServerPkInfo", &TableVotes::pkInfoToClient},
        {"ServerPKChairId", &TableVotes::serverPKChairIdToClient},
        {"ServerBaiTianGongGongFaYan", &TableVotes::baiTianGongGongFaYanToClient},
        {"ServerNoPkUserNoFaYan", &TableVotes::noPkUserNoFaYanToClient},
        {"ServerChangWaiFaYan", &TableVotes::changWaiFaYanToClient},
        {"BackWanJiaGameState", &TableVotes::setGameStateMessageToClient},
    };
    return table;
}

// With "3,5,99,7" and 99 no seat, the stranger is element 2 and starts at offset 5, so the first 4
// characters, "3,5,", lose their comma and "3,5" is left.
std::string TableVotes::debateSeats(std::string_view list) {
    const std::vector<int> seats = socketdata::SeatLists::debateSeats(list);
    const auto stranger =
        std::find_if_not(seats.begin(), seats.end(), &entity::UserTableEntity::isSeat);
    if (stranger == seats.end()) {
        return std::string(list);
    }
    const util::TextParts elements(list, ',');
    const std::string_view first = elements.at(static_cast<std::size_t>(stranger - seats.begin()));
    // The offset comes from subtracting pointers, so the elements must be views into the list
    // itself, not copies.
    const auto kept = static_cast<std::size_t>(first.data() - list.data());
    // Without the comma before the stranger.
    return std::string(list.substr(0, kept == 0 ? 0 : kept - 1));
}

void TableVotes::touPiaoTimeToPlayer(const ParsedMessage& message) {
    context_.clocks().setPlayXunMen(false);
    const int ticks = context_.variant().voteTicks;
    context_.clocks().setToupiaoRepeat(ticks);
    context_.clocks().startTouPiaoTimer(ticks);
    auto& pane = context_.screen();
    pane.showTime();
    pane.removeAllLaba();
    if (!context_.inPlay()) {
        // Players out and spectators leave the debaters for the next player in play.
        return;
    }
    context_.tokens().setTouPiaoSyncId(context_.ownSeatToken(message));
    // The buttons read the debaters before the next line empties them; cleared, they no longer
    // limit a later vote.
    pane.showBtnByChairId("tp", context_.ownSeat(), context_.table().getPkPlayerChairId());
    context_.table().setPkPlayerChairId("");
}

void TableVotes::pkInfoToClient(const ParsedMessage& message) {
    context_.screen().showPkMC(debateSeats(message.field(kDebateList)));
}

void TableVotes::serverPKChairIdToClient(const ParsedMessage& message) {
    const std::string seats = debateSeats(message.field(kDebateList));
    context_.table().setPkPlayerChairId(seats);
    context_.screen().hidePkMC(seats);
}

void TableVotes::baiTianGongGongFaYanToClient(const ParsedMessage& message) {
    auto& pane = context_.screen();
    pane.removeAllRenWuBtn();
    context_.table().setPublicChatFlag(true);
    context_.table().setSayUserId(message.wholeNumber(kFreeSpeaker));
    context_.table().setTianFlag(kFreeSpeech);
    context_.clocks().startSayTimerHandler(kFreeSpeechTicks);
    pane.showTime();
    pane.addFaGuanChatText(std::string(socketdata::JudgeLines::FREE_SPEECH));
    context_.cue("ZiYouFaYan");
}

void TableVotes::startDebateClock() {
    context_.clocks().startPKTimerHandler();
    context_.screen().showTime();
}

void TableVotes::noPkUserNoFaYanToClient(const ParsedMessage& message) {
    startDebateClock();
    // Only the exact text "false" closes the gate and sets the phase; otherwise both stay as they
    // were.
    if (message.field(kMaySpeak) == "false") {
        context_.table().setPublicChatFlag(false);
        context_.table().setTianFlag(kDebate);
    }
}

void TableVotes::changWaiFaYanToClient(const ParsedMessage& message) {
    startDebateClock();
    // Here only "true" opens the gate, and the phase then stays; everything else closes it.
    if (message.field(kMaySpeak) == "true") {
        context_.table().setPublicChatFlag(true);
        return;
    }
    context_.table().setPublicChatFlag(false);
    context_.table().setTianFlag(kOutsideDebate);
}

void TableVotes::setGameStateMessageToClient(const ParsedMessage& message) {
    context_.table().setTianFlag(message.wholeNumber(kPhase));
    // Last words, debate and outside debate each keep some players quiet.
    const std::string_view phase = message.field(kPhase);
    // Other phases leave the gate as it is; this handler never opens it.
    if (phase == "2" || phase == "3" || phase == "4") {
        context_.table().setPublicChatFlag(false);
    }
}

}  // namespace zado::userplayer
