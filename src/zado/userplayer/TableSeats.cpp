/*
 * Turns the server's messages about people into seat records in the table state and figures on the
 * screen. A snapshot rewrites the whole table, while a sit-down or a leaving touches one seat; all
 * of them then go through rosterRefresh and dealFangZhuInfo, except the player's own leaving. The
 * table state has to be written before the screen steps that read it back, above all the game
 * state, the user ids and the player's own seat and card. Taps only send requests: a seat counts
 * as taken when the server's message comes back.
 */
#include "zado/userplayer/TableSeats.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/socketdata/TableSnapshot.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"
#include "zado/util/SaveData.h"

namespace zado::userplayer {
namespace {

using entity::UserTableEntity;
using socketdata::ParsedMessage;

constexpr int kSeats = UserTableEntity::SEATS;

// The sit-down message's fields.
constexpr socketdata::FieldName kSitUid = "c1";
constexpr socketdata::FieldName kSitSeat = "c2";
constexpr socketdata::FieldName kSitName = "c3";
constexpr socketdata::FieldName kSitWins = "c4";
constexpr socketdata::FieldName kSitLosses = "c5";
constexpr socketdata::FieldName kSitEscapes = "c6";
constexpr socketdata::FieldName kSitOut = "c7";
constexpr socketdata::FieldName kSitFigure = "c8";
constexpr socketdata::FieldName kSitCharm = "c9";
constexpr socketdata::FieldName kSitBigPicture = "c10";
constexpr socketdata::FieldName kSitFamily = "c11";
constexpr socketdata::FieldName kSitSpouse = "c12";
constexpr socketdata::FieldName kSitSpectators = "c13";
constexpr socketdata::FieldName kSitOwner = "c14";
constexpr socketdata::FieldName kSitModerator = "c16";

// The leaving messages' fields.
constexpr socketdata::FieldName kLeftUid = "userId";
constexpr socketdata::FieldName kLeftSpectators = "panGuanName";
constexpr socketdata::FieldName kLeftOwner = "fangZhu";
constexpr socketdata::FieldName kSpectatorsOnly = "c1";

// Takes the number before the first ';', so "12;3;4" gives 12. Without a ';' the find gives npos
// and substr keeps the whole text.
int baseFigure(std::string_view figure) {
    return util::NumberText::leadingInt(figure.substr(0, figure.find(';')));
}

// The cast comes before the subtraction, so extreme counts from the server cannot overflow an int.
int gradeOf(int wins, int losses) {
    return util::GradeCount::getGrade(static_cast<double>(wins) - losses);
}

}  // namespace

TableSeats::TableSeats(TableContext& context) : context_(context) {}

// Both snapshot kinds share one handler. The span points into a static array, so it stays valid
// after the call.
std::span<const TableRow<TableSeats>> TableSeats::rows() {
    static const TableRow<TableSeats> table[] = {
        {"TPlayerInfo", &TableSeats::applySnapshot},
        {"STPlayerInfo", &TableSeats::applySnapshot},
        {"PlayerAgreeStartGameMessage", &TableSeats::playerAgreeStartGameMessage},
        {"SendPangGuanZheInfo", &TableSeats::serverSendPangGuanZheInfoClient},
    };
    return table;
}

// Text, because the ids in the messages are compared as text; it is empty while the player's
// record is not known.
std::string TableSeats::myUidText() const {
    return context_.me() ? std::to_string(context_.me()->getUid()) : std::string();
}

// Works in passes over the seats: ids first, then records, then the backgrounds of the free seats.
// The cards, lists and owner come last because they read what the passes stored.
void TableSeats::applySnapshot(const ParsedMessage& message) {
    const auto snapshot = socketdata::TableSnapshot::from(message);
    auto& pane = context_.screen();
    if (snapshot.gameRunning) {
        pane.showQieMaiSelPic();
        pane.showKickPlayerUnableBtn();
        pane.showMoFaDisabledPic();
        if (context_.variant().ownerStarts) {
            pane.removeStartGameBtn();
            pane.removeStartGameDisableBtn();
        }
    } else {
        pane.showMoFaPic();
    }
    // All ids go in before any seat is drawn, since the search for the player's own seat below
    // runs over them and its result is handed to the screen with each figure.
    for (int seat = 0; seat < kSeats; ++seat) {
        context_.table().setUidByChairId(seat,
                                         util::NumberText::leadingInt(snapshot.userIds[seat]));
    }
    const int speaker = util::NumberText::leadingInt(snapshot.speakerUserId);
    context_.table().setSayPlayerName(snapshot.speakerName);
    context_.table().setSayUserId(speaker);
    context_.table().setSayPlayer(speaker);
    // Has to precede the seat loop and the owner step: emptySeat reads the game state to decide
    // whether the chair goes too, and the owner's controls differ between a waiting and a running
    // table.
    context_.table().setGameStart(snapshot.gameRunning ? 1 : 0);
    context_.table().setTianShu(snapshot.day);
    // Stays -1 without a player record; every occupied seat is drawn with this same index.
    const int ownSeatIndex =
        context_.me() ? context_.table().getChairIdByUid(context_.me()->getUid()) : -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (snapshot.occupied(seat)) {
            fillSeat(*snapshot.records[seat], seat, snapshot.userIds[seat] == myUidText(),
                     ownSeatIndex);
        } else {
            emptySeat(seat);
        }
    }
    // Goes by the stored id, so a seat whose id text reads as 0 gets the background here.
    if (snapshot.gameRunning) {
        for (int seat = 0; seat < kSeats; ++seat) {
            if (context_.table().getUidByChairId(seat) == 0) {
                pane.setChairBG(seat);
            }
        }
    }
    // Needs the seat and card that fillSeat stored for the player's own record.
    revealCards();
    rosterRefresh(snapshot.spectatorField);
    dealFangZhuInfo(snapshot.ownerSeat);
}

// Stores the record, then draws the figure. The user id is not written here, as applySnapshot has
// already set it.
void TableSeats::fillSeat(const socketdata::SeatRecord& record, int seat, bool own,
                          int ownSeatIndex) {
    context_.table().setUserNameByChairId(seat, record.name);
    context_.table().setWinByChairId(seat, record.wins);
    context_.table().setLoseByChairId(seat, record.losses);
    context_.table().setCharmByChairId(seat, record.charm);
    context_.table().setLagerPicByChairId(seat, record.bigPicture);
    context_.table().setFamilyNicknameByChairId(seat, record.familyNickname);
    context_.table().setSpouseNameByChairId(seat, record.spouseName);
    context_.table().setYuanXingByChairId(baseFigure(record.figure), seat);
    auto& pane = context_.screen();
    pane.setRenWuMessage(context_.me() ? context_.me()->getCDNUrl() : std::string(), seat,
                         record.name, record.roleCard, record.out ? 1 : 0, record.figure,
                         gradeOf(record.wins, record.losses), record.familyNickname,
                         record.moderatorMark, ownSeatIndex);
    if (own) {
        context_.table().setChairId(seat);
        context_.table().setSiWang(record.out ? 1 : 0);
        context_.table().setChairCard(record.roleCard);
        pane.showShenFen(record.roleCard);
    }
}

// Clears the name alone in the table state; wins, charm and picture keep their old values until
// the next player sits down. Readers must therefore test the user id first, as viewRenWu does.
void TableSeats::emptySeat(int seat) {
    context_.table().setUserNameByChairId(seat, std::nullopt);
    auto& pane = context_.screen();
    pane.setInitRenWuByIndex(seat);
    pane.removePresent(seat);
    if (context_.table().getGameStart() == 1) {
        pane.removeRenWuChairByIndex(seat);
    }
}

// Cards "0", "3" and "4" turn up the player's own seat only, while "1" and "2" hand the card to
// showAllCard. Any other value, such as the "-1" of a player without a card, shows nothing.
void TableSeats::revealCards() {
    const std::string& card = context_.table().getChairCard();
    if ((card == "0" || card == "3" || card == "4") &&
        UserTableEntity::isSeat(context_.table().getChairId())) {
        context_.screen().showCard(context_.table().getChairId(), false);
    } else if (card == "1" || card == "2") {
        context_.screen().showAllCard(card, false);
    }
}

// The field holds names up to the first ':' and more after it. For "Anna:7" the name list and the
// spectator list get "Anna", while the kick list gets the whole text.
void TableSeats::rosterRefresh(std::string_view spectators) {
    // The roster has to be rebuilt from the seats first, since names() and kickList() below are
    // read from it.
    roster_.update(context_.table());
    const std::string_view spectatorNames = spectators.substr(0, spectators.find(':'));
    // A reference to the shared list, so the assignment and addName change what the kick-by-name
    // check searches.
    std::string& names = util::SaveData::userNameList;
    names = roster_.names();
    if (!spectators.empty()) {
        SeatRoster::addName(names, spectatorNames);
    }
    auto& pane = context_.screen();
    pane.setFZKickList(roster_.kickList(), std::string(spectators));
    pane.setPangGuanZheList(std::string(spectatorNames));
}

// The test for -1 matters: a spectator's own seat is -1 too, and would otherwise equal a missing
// owner and give him the owner's controls.
bool TableSeats::checkFangZhuInfo(int ownerSeat) const {
    return context_.waiting() && ownerSeat != -1 && context_.table().getChairId() == ownerSeat;
}

// Stores the owner's seat even when it marks nobody, then picks the controls. On a table whose
// owner starts the game, the owner gets the live start button, the others a disabled one while
// waiting, and none once the game runs.
bool TableSeats::dealFangZhuInfo(int ownerSeat) {
    context_.table().setFangZhu(ownerSeat);
    auto& pane = context_.screen();
    if (context_.waiting() && UserTableEntity::isSeat(ownerSeat)) {
        pane.showFangZhuByIndex(ownerSeat);
    } else {
        pane.removeAllFangZhu();
    }
    const bool owner = checkFangZhuInfo(ownerSeat);
    if (owner) {
        pane.showFangZhuKickPic();
        if (context_.variant().ownerStarts) {
            pane.showStartGameBtnPic();
        }
    } else {
        pane.showFangZhuKickSelPic();
        if (context_.variant().ownerStarts && context_.waiting()) {
            pane.showStartGameDisBtnPic();
        } else if (context_.variant().ownerStarts) {
            pane.removeStartGameBtn();
            pane.removeStartGameDisableBtn();
        }
    }
    return owner;
}

void TableSeats::playerAgreeStartGameMessage(const ParsedMessage& message) {
    const int seat = message.wholeNumber(kSitSeat);
    // A seat the table does not have gets no record and no tile and is not the player's own;
    // the lists and the owner still follow.
    if (UserTableEntity::isSeat(seat)) {
        int ownSeatIndex = -1;
        // Records the player's own seat before dealFangZhuInfo below, which compares it with the
        // owner's.
        if (message.field(kSitUid) == myUidText()) {
            context_.table().setChairId(seat);
            ownSeatIndex = seat;
        }
        const std::string name(message.field(kSitName));
        const std::string family(message.field(kSitFamily));
        const std::string figure(message.field(kSitFigure));
        context_.table().setUidByChairId(seat, message.wholeNumber(kSitUid));
        context_.table().setUserNameByChairId(seat, name);
        context_.table().setWinByChairId(seat, message.wholeNumber(kSitWins));
        context_.table().setLoseByChairId(seat, message.wholeNumber(kSitLosses));
        context_.table().setEscapeByChairId(seat, message.wholeNumber(kSitEscapes));
        context_.table().setCharmByChairId(seat, message.wholeNumber(kSitCharm));
        context_.table().setLagerPicByChairId(seat, std::string(message.field(kSitBigPicture)));
        context_.table().setFamilyNicknameByChairId(seat, family);
        context_.table().setSpouseNameByChairId(seat, std::string(message.field(kSitSpouse)));
        context_.table().setYuanXingByChairId(baseFigure(figure), seat);
        // No card is dealt at a sit-down, so the figure gets "-1". The last argument is this seat
        // for the player himself and -1 for anyone else.
        context_.screen().setRenWuMessageFirstSitDown(
            context_.me() ? context_.me()->getCDNUrl() : std::string(), seat, name, "-1",
            message.wholeNumber(kSitOut), figure,
            gradeOf(message.wholeNumber(kSitWins), message.wholeNumber(kSitLosses)), family,
            std::string(message.field(kSitModerator)), ownSeatIndex);
    }
    rosterRefresh(message.field(kSitSpectators));
    dealFangZhuInfo(socketdata::TableSnapshot::ownerSeatOf(message.field(kSitOwner)));
}

void TableSeats::serverSendPangGuanZheInfoClient(const ParsedMessage& message) {
    rosterRefresh(message.field(kSpectatorsOnly));
}

void TableSeats::playerLeft(const ParsedMessage& message, bool own) {
    const int uid = message.wholeNumber(kLeftUid);
    int seat = -1;
    // The loop runs to the end, so the highest seat wins if several hold the id. It stays -1 when
    // the one who left had no seat.
    for (int k = 0; k < kSeats; ++k) {
        if (context_.table().getUidByChairId(k) == uid) {
            seat = k;
        }
    }
    // In a running game the seat keeps its figure and record when its player leaves.
    if (seat != -1 && context_.waiting()) {
        resetLeftSeat(seat);
    }
    // Comes before the refresh steps, so the player's own leaving frees his seat even in a running
    // game and then stops.
    if (own) {
        if (seat != -1) {
            context_.table().setUidByChairId(seat, 0);
        }
        return;
    }
    // The id goes after the reset but before rosterRefresh, which would otherwise read the seat as
    // still held by the one who left.
    if (seat != -1 && context_.waiting()) {
        context_.table().setUidByChairId(seat, 0);
    }
    rosterRefresh(message.field(kLeftSpectators));
    dealFangZhuInfo(socketdata::TableSnapshot::ownerSeatOf(message.field(kLeftOwner)));
}

// The user id is not cleared here: playerLeft does that afterwards, and reaches it even when an
// exception was caught.
void TableSeats::resetLeftSeat(int seat) {
    // A screen failing here must not keep the player's leaving from being taken.
    try {
        auto& pane = context_.screen();
        pane.removePresent(seat);
        pane.removeRenWuBGUI(seat);
        context_.table().setWinByChairId(seat, 0);
        context_.table().setLoseByChairId(seat, 0);
        context_.table().setEscapeByChairId(seat, 0);
        context_.table().setCharmByChairId(seat, 0);
        context_.table().setLagerPicByChairId(seat, "");
        context_.table().setFamilyNicknameByChairId(seat, "");
        context_.table().setSpouseNameByChairId(seat, "");
        context_.table().setUserNameByChairId(seat, std::nullopt);
        pane.setInitRenWuByIndex(seat);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: the seat reset failed: " << error.what());
    }
}

// Asks only while the table waits and the player has no seat. Nothing is stored here; the seat is
// recorded when "PlayerAgreeStartGameMessage" arrives.
void TableSeats::clickSitDown() {
    if (!context_.waiting() || context_.table().getChairId() != -1) {
        return;
    }
    const int seat = context_.screen().getViewChairId();
    if (!UserTableEntity::isSeat(seat)) {
        return;
    }
    // The sync token is the one that TableSpeech stored from the last "ServerSyncId".
    context_.send(socketdata::SendXmlHelper::buildClientAgreeStartXml(
        std::to_string(context_.table().getTableId()), myUidText(), std::to_string(seat),
        entity::GameSyncEntity::written(context_.tokens().getZbSyncId())));
}

void TableSeats::clickStartGameBtn() {
    context_.send(socketdata::SendXmlHelper::buildClientFangZhuStartGameXml(
        std::to_string(context_.table().getTableId()), myUidText()));
}

}  // namespace zado::userplayer
