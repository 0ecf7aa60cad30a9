/*
 * Applies the server's account messages to the player's record, the lobby and the game table. A
 * table of rows pairs each message kind with its handler. Handlers for messages that name a user
 * go through ownRecord, which yields the record only if the message concerns this player. The
 * record, the table and the lobby shell can each be absent, so a handler tests each one and still
 * serves those that are there. Money, silver and scores are stored first and then read back from
 * the record for display.
 */
#include "zado/userplayer/AccountNotices.h"

#include <array>
#include <string>

#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/LobbyNotices.h"
#include "zado/socketdata/PopUpText.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

namespace {

using common::PublicCommonUICollection;
using socketdata::LobbyNotices;
using socketdata::ParsedMessage;
using socketdata::PopUpText;
using util::NumberText;

// Kinds that need no action still have a row, pointing at noEffect, which logs them. The array
// size must follow the rows: too small does not compile, and too large adds an empty row at the
// end.
constexpr std::array<AccountNotices::Row, 16> kRows = {{
    {"ServerPlayerInfo", &AccountNotices::changeUserInfo},
    {"ServerFigureFinish", &AccountNotices::figureFinish},
    {"UserMessage", &AccountNotices::userMessage},
    {"SPlayerMoney", &AccountNotices::playerMoney},
    {"SPlayerSilver", &AccountNotices::playerSilver},
    {"SLaBa", &AccountNotices::playerLaBa},
    {"SDaLaBa", &AccountNotices::playerDaLaBa},
    {"JoinOrLeaveFamily", &AccountNotices::joinOrLeaveFamily},
    {"ServerTanChuMess", &AccountNotices::tanChuMessToPlayer},
    {"TaskOver", &AccountNotices::noEffect},
    {"TaskTimer", &AccountNotices::noEffect},
    {"TaskUserChangeToClient", &AccountNotices::taskUserChangeToClient},
    {"ThrowBottleMessToClient", &AccountNotices::noEffect},
    {"UserTakingPetInfo", &AccountNotices::userTakingPetInfoToClient},
    {"AnnouncementChat", &AccountNotices::getAnnouncementChat},
    {"UserLargePic", &AccountNotices::getUserLargePic},
}};

// Amounts as sent: the empty text and a text that holds no number read as 0.
double amount(const ParsedMessage& message, std::string_view name) {
    return NumberText::toReal(message.field(name));
}

int count(const ParsedMessage& message, std::string_view name) {
    return NumberText::toInt32(amount(message, name));
}

std::string text(const ParsedMessage& message, std::string_view name) {
    return std::string(message.field(name));
}

// The lobby's banner is plain text: it shows what the player typed, masked on that text, where
// the table's chat shows the escaped form as HTML.
std::string plainLine(const ParsedMessage& message, std::string_view name) {
    return util::ChatUtil::getChatToFilter(message.rawField(name));
}

}  // namespace

std::span<const AccountNotices::Row> AccountNotices::rows() {
    // The span views a constant static array, so it stays valid for the whole run.
    return kRows;
}

entity::UserEntity* AccountNotices::ownRecord(const ParsedMessage& message,
                                              std::string_view userIdField) const {
    auto* record = this->record();
    // Null means either that there is no record or that the message is about someone else. With
    // uid 42, an id field of 42 gives the record and 43 gives null. The field is a parameter
    // because its name varies: "c1" for pop-up texts, "c0" elsewhere.
    return record && message.wholeNumber(userIdField) == record->getUid() ? record : nullptr;
}

// Gives the table only while it reports a game in progress. Handlers that address the table with
// or without a game call table() directly.
TableNotices* AccountNotices::tableInGame() const {
    auto* engine = table();
    return engine && engine->getInGame() ? engine : nullptr;
}

void AccountNotices::tanChuMessToPlayer(const ParsedMessage& message) {
    if (!ownRecord(message, "c1")) {
        return;
    }
    // The text's class decides who shows it. The lobby's classes are shown there even during a
    // game; the others go to the table, and are dropped when no game is on.
    if (PopUpText::shownByLobby(PopUpText::classify(message.field("c2")))) {
        feedback_.setMessage(std::string(message.field("c2")));
        return;
    }
    if (auto* engine = tableInGame()) {
        engine->tanChuMessToPlayer(text(message, "c0"), text(message, "c1"), text(message, "c2"),
                                   text(message, "c3"));
    }
}

void AccountNotices::userMessage(const ParsedMessage& message) {
    // Shown only outside a game; during one, the message is ignored here.
    if (!tableInGame()) {
        feedback_.setMessage(std::string(message.field("c1")));
    }
}

void AccountNotices::playerMoney(const ParsedMessage& message) {
    storeBeans(message, &entity::UserEntity::setMoney, &entity::UserEntity::getMoney,
               &ui::lobby::LobbyShell::setMoneyText);
}

void AccountNotices::playerSilver(const ParsedMessage& message) {
    storeBeans(message, &entity::UserEntity::setSilver, &entity::UserEntity::getSilver,
               &ui::lobby::LobbyShell::setSilverText);
}

// Money and silver differ only in the three member functions passed in. The field "250" is stored
// as 250, and the getter's value is then shown, so the lobby matches the record.
void AccountNotices::storeBeans(const ParsedMessage& message,
                                void (entity::UserEntity::*store)(double),
                                double (entity::UserEntity::*stored)() const,
                                void (ui::lobby::LobbyShell::*show)(double)) {
    if (auto* record = ownRecord(message, "c0")) {
        (record->*store)(amount(message, "c1"));
        // Without a shell the record is still updated.
        if (auto* lobbyShell = shell()) {
            (lobbyShell->*show)((record->*stored)());
        }
    }
}

void AccountNotices::changeUserInfo(const ParsedMessage& message) {
    auto* record = ownRecord(message, "c0");
    if (!record) {
        return;
    }
    record->setMoney(amount(message, "c2"));
    record->setWin(count(message, "c3"));
    record->setLose(count(message, "c4"));
    record->setEscapeNum(count(message, "c5"));
    // The record is complete by now, so the money and the score shown both reflect this message.
    if (auto* lobbyShell = shell()) {
        lobbyShell->setMoneyText(record->getMoney());
        lobbyShell->setLobbyGrade(record->getScore());
    }
}

void AccountNotices::playerLaBa(const ParsedMessage& message) {
    const std::string line = text(message, "c0");
    std::string nickname = text(message, "c1");
    // The dash parts the name from the line at the table: "abc" becomes "abc-". An empty name
    // stays empty, so no lone dash appears. The banner below gets the name without the dash.
    if (!nickname.empty()) {
        nickname += "-";
    }
    if (auto* engine = table()) {
        engine->setLaBaMsg(kSmallLaBa, line, nickname);
    }
    PublicCommonUICollection::setLaBaMessage(
        LobbyNotices::smallLoudspeaker(plainLine(message, "c0"), message.field("c1")));
}

void AccountNotices::playerDaLaBa(const ParsedMessage& message) {
    // The fields are the other way round from the small loudspeaker: the line is in "c1". "c0"
    // goes to the table only, not to the banner.
    const std::string line = text(message, "c1");
    if (auto* engine = table()) {
        engine->setLaBaMsg(kBigLaBa, line, text(message, "c0"));
    }
    PublicCommonUICollection::setLaBaMessage(
        LobbyNotices::bigLoudspeakerBanner(plainLine(message, "c1")));
}

void AccountNotices::getAnnouncementChat(const ParsedMessage& message) {
    // Announcements reach the chat only during a game and are otherwise dropped.
    if (auto* engine = tableInGame()) {
        // Server markup for the chat view: taken as it comes.
        engine->addAnnouncementChat("<p><font size=\"+1\" color=\"#00d8ff\">" +
                                    text(message, "c0") + "</font></p>");
    }
}

void AccountNotices::figureFinish(const ParsedMessage&) {
    feedback_.removeSysMessage();
    auto* record = this->record();
    // Only a flag of 0 is raised to 1; any other value is kept. The system message above is
    // removed even without a record.
    if (record && record->getFigureFlag() == 0) {
        record->setFigureFlag(1);
    }
}

void AccountNotices::joinOrLeaveFamily(const ParsedMessage& message) {
    feedback_.setMessage(std::string(LobbyNotices::familyChange(message.field("c0"))));
    if (auto* lobbyShell = shell()) {
        lobbyShell->initFamilyInfo();
    }
}

void AccountNotices::taskUserChangeToClient(const ParsedMessage& message) {
    // Only the lobby half depends on whose message it is. For another user the record stays
    // untouched, but the table below is still told.
    if (auto* record = ownRecord(message, "c0")) {
        record->setWin(count(message, "c1"));
        if (auto* lobbyShell = shell()) {
            lobbyShell->setLobbyGrade(record->getScore());
            // The message brings a new win count but no losses, so the losses come from the
            // record.
            lobbyShell->updateWoDeTongJi(std::to_string(record->getWin()),
                                         std::to_string(record->getLose()), text(message, "c2"),
                                         text(message, "c3"));
            lobbyShell->setMyRW(*record);
        }
    }
    if (auto* engine = table()) {
        // "c3" is passed here as a number, while the statistics above take it as text.
        engine->taskUserChangeToClient(message.wholeNumber("c0"), count(message, "c1"),
                                       count(message, "c3"));
    }
}

void AccountNotices::userTakingPetInfoToClient(const ParsedMessage& message) {
    auto* record = this->record();
    const auto pet =
        LobbyNotices::petString(message.field("userPetId"), message.field("petClothing"));
    // When no pet string can be made from the two fields, the record keeps its earlier pet and the
    // lobby is not called.
    if (!record || !pet) {
        return;
    }
    record->setPetFigureStr(*pet);
    if (auto* lobbyShell = shell()) {
        lobbyShell->showPetFigure(record->getYuanXing(), record->getCDNUrl(),
                                  record->getPetFigureStr());
    }
}

void AccountNotices::getUserLargePic(const ParsedMessage& message) {
    if (auto* record = this->record()) {
        // Stored even when there is no shell, so that a later showDialogPic can still show the
        // picture.
        record->setLargePic(text(message, "largePic"));
        showDialogPic();
    }
}

// Reads the picture from the record, not from a message, so it can be called at any time; it does
// nothing until both the record and the shell exist.
void AccountNotices::showDialogPic() {
    auto* record = this->record();
    auto* lobbyShell = shell();
    if (record && lobbyShell) {
        lobbyShell->showDialogPic(record->getLargePic());
    }
}

void AccountNotices::noEffect(const ParsedMessage& message) {
    ZADO_LOG(Debug, "lobby: " << message.kind() << " has no effect");
}

}  // namespace zado::userplayer
