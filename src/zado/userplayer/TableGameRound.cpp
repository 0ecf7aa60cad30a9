/*
 * Carries the table from one round to the next as the server's messages arrive. The start message
 * marks the game as running and locks the controls that belong to a waiting table; the over
 * message takes the player's new totals, resets the state and the tiles, and then asks for the
 * seats again. In between or after, the other two messages show a result text or reveal cards.
 * Voice and text variants share the steps but differ in buttons and role counters.
 */
#include "zado/userplayer/TableGameRound.h"

#include <string_view>
#include <utility>

#include "zado/util/NumberText.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

// Fields of "ServerGameOver": one block of sixteen per datum, seat 0 first.
constexpr std::size_t kOverUserIds = 2;
// The blocks follow each other without a gap: user ids in fields 2 to 17, wins in 18 to 33, losses
// in 34 to 49.
constexpr std::size_t kOverWins = 18;
constexpr std::size_t kOverLosses = 34;
// Fields of "ServerGameResultMess".
constexpr socketdata::FieldName kResultUserId = "c1";
constexpr socketdata::FieldName kResultText = "c2";
// Field of "ShowPlayerShenFenInfo".
constexpr socketdata::FieldName kRoleList = "c1";

// Seat 3 has its user id in field 2 + 3 = 5, its wins in 21 and its losses in 37. The seat must
// not be negative, as the cast would turn it into a huge index.
std::size_t ofSeat(std::size_t block, int seat) {
    return block + static_cast<std::size_t>(seat);
}

}  // namespace

TableGameRound::TableGameRound(TableContext& context, Hooks hooks)
    : context_(context), hooks_(std::move(hooks)) {}

std::span<const TableRow<TableGameRound>> TableGameRound::rows() {
    static const TableRow<TableGameRound> table[] = {
        {"ServerGameStart", &TableGameRound::playerGameStartToClient},
        {"ServerGameOver", &TableGameRound::playerGameOverMessToClient},
        {"ServerGameResultMess", &TableGameRound::gameResultMessToPlayer},
        {"ShowPlayerShenFenInfo", &TableGameRound::showPlayerShenFenInfo},
    };
    return table;
}

// Resets only the texts on the screen; the table state is not touched.
void TableGameRound::zeroRoleCounters() {
    auto& screen = context_.screen();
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
    // The state is set before the screen is asked for, so the game counts as running even when
    // there is no screen and the rest of this step fails.
    context_.table().setGameStart(1);
    context_.table().setTianFlag(-1);
    context_.table().setPkPlayerChairId("");
    auto& screen = context_.screen();
    screen.removeAllShenFen();
    screen.removeAllFangZhu();
    screen.initChatText(context_.me() ? context_.me()->getRequestURL() : "");
    screen.showKickPlayerUnableBtn();
    screen.showMoFaDisabledPic();
    screen.removeLeftDownBtn();
    if (context_.variant().voiceRoom) {
        screen.showQieMaiSelPic();
        hooks_.showFaYanAndPaiMaiBtn();
    } else {
        screen.removeStartGameBtn();
        screen.removeStartGameDisableBtn();
        zeroRoleCounters();
    }
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        // User id 0 means nobody sits there. Occupied tiles are left alone, so the players stay
        // visible as the round begins.
        if (context_.table().getUidByChairId(seat) == 0) {
            screen.setChairBG(seat);
        }
    }
}

// Copies the totals from the message rather than adding one to the old ones, so the same message
// taken twice does no harm. A player who is not in the list keeps his totals.
void TableGameRound::takeOwnTotals(const ParsedMessage& message) {
    if (!context_.me()) {
        return;
    }
    // The user ids compare as texts: "0012" is not the player 12.
    const std::string own = std::to_string(context_.me()->getUid());
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        if (message.field(ofSeat(kOverUserIds, seat)) == own) {
            context_.me()->setWin(message.wholeNumber(ofSeat(kOverWins, seat)));
            context_.me()->setLose(message.wholeNumber(ofSeat(kOverLosses, seat)));
            return;
        }
    }
}

void TableGameRound::emptyTiles() {
    auto& screen = context_.screen();
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        screen.setInitRenWuByIndex(seat);
        screen.setChairBG(seat);
    }
}

// The order matters in the middle: the clocks stop before the state they read is reset, and the
// seats are asked for only after state and tiles are empty.
void TableGameRound::playerGameOverMessToClient(const ParsedMessage& message) {
    auto& screen = context_.screen();
    screen.removeAllPresent();
    screen.removeAllShenFen();
    const bool voice = context_.variant().voiceRoom;
    if (!voice) {
        zeroRoleCounters();
        screen.showStartGameDisBtnPic();
    }
    screen.removeLeftDownBtn();
    takeOwnTotals(message);
    context_.clocks().stopAllTimer();
    context_.table().initTableEntity();
    // Set after initTableEntity so that the table counts as waiting whatever the reset left, and
    // before the hook that shows the buttons again.
    context_.table().setGameStart(0);
    screen.setGameRoomBG(0);
    screen.removeAllRenWuBtn();
    if (voice) {
        hooks_.showFaYanAndPaiMaiBtn();
    }
    screen.showFangZhuKickSelPic();
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        screen.removeRenWuBGUI(seat);
    }
    context_.table().setTianFlag(-1);
    screen.showMoFaPic();
    // Only a player with this value of 1 gets the active kick button back. Without a player record
    // the test fails and the voice room shows the Sel picture, as for other players.
    if (context_.me() && context_.me()->getNeiShiPin() == 1) {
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
    // Has to stay the last step: emptying the tiles after the answer would wipe players just
    // seated again.
    hooks_.refreshSeats();
}

// Shows the text only to the player it names; an empty text opens no dialog.
void TableGameRound::gameResultMessToPlayer(const ParsedMessage& message) {
    const std::string_view text = message.field(kResultText);
    if (!context_.me() || message.wholeNumber(kResultUserId) != context_.me()->getUid() ||
        text.empty()) {
        return;
    }
    context_.screen().showGameOverMsgDiaUI(std::string(text));
}

// Reads items of the form seat:card, parted by commas. From "2:7,5:1" the first comma is at 3,
// giving seat 2 card "7"; the next search starts at 4, finds none and ends at the length 7, giving
// seat 5 card "1".
void TableGameRound::showPlayerShenFenInfo(const ParsedMessage& message) {
    const std::string_view list = message.field(kRoleList);
    auto& screen = context_.screen();
    std::size_t start = 0;
    // The equal sign lets a list ending in a comma give one last empty item, which is skipped.
    // After the final item start is size + 1, which ends the loop; an empty list ends the same way
    // after one pass.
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
        // An item without a colon is read as a seat alone and sets an empty card. Only the first
        // colon parts the item, so later ones stay in the card text.
        const std::string card(colon == std::string_view::npos ? "" : item.substr(colon + 1));
        screen.setYouXiRenWuCard(seat, card);
        screen.showCard(seat, false);
    }
}

}  // namespace zado::userplayer
