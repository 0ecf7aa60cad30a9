/*
 * Decides what happens to the chat a player types: sent to the table, sent to the team, sent as a
 * spectator's line, held as a horn awaiting confirmation, taken as a kick command or refused with
 * a message. The buttons and the enter key first choose the input and the variant, then the
 * screen's chat type picks the rule. Lines that pass go through one delivery step that clears the
 * table's chat flag, and the rules refuse further lines while that flag is down. A refused line
 * never reaches that step, so the rules leave the input as it was.
 */
#include "zado/userplayer/TableChatRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

using ui::tablechat::ChatLineMarkup;

namespace {

constexpr int kTableChat = 1;
constexpr int kTeamChat = 2;
constexpr int kSmallSpeaker = 3;

constexpr std::string_view kKickCommand = "-kick ";
// The tables where the command is refused, by variant.
constexpr int kVoiceNoKickTable = 49;
constexpr int kTextNoKickTable = 45;

constexpr double kSmallSpeakerBeans = 10;

constexpr const char* kTooFast = "您说话太快了，稍微慢点哦!";
constexpr const char* kNumbersOnly = "游戏开始后，不是您发言时您只能把数字作为聊天内容.";
constexpr const char* kNoTeam = "您没有团队,不能使用团队聊天";
constexpr const char* kTooFewBeans = "您目前的金豆数量不足10金豆，无法使用喇叭功能。";
constexpr const char* kLastWordsNoTeam = "您现在是出局留言时间，不能进行团队聊天!";
constexpr const char* kNightNoPublic = "天黑状态，不可进行公共聊天!";

// Phases of the game.
constexpr int kNight = 0;
constexpr int kLastWords = 2;
constexpr int kPkDebate = 3;
constexpr int kOutsideDebate = 4;

}  // namespace

TableChatRules::TableChatRules(TableContext& context, TableSpeakers& speakers,
                               KickByName kickByName)
    : context_(context), speakers_(speakers), kickByName_(std::move(kickByName)) {}

// Stands at 0 without an own user, so the messages and tests below need no check of their own.
int TableChatRules::uid() const {
    return context_.me() ? context_.me()->getUid() : 0;
}

bool TableChatRules::seated() const {
    return context_.table().isWanJia(uid());
}

bool TableChatRules::out() const {
    return context_.table().getSiWang() == 1;
}

bool TableChatRules::running() const {
    return context_.table().getGameStart() == 1;
}

bool TableChatRules::speaking() const {
    // The test for a positive id matters when nobody speaks: without it, a missing own user with
    // id 0 would equal a speaker id of 0 and count as speaking.
    return context_.table().getSayUserId() > 0 && context_.table().getSayUserId() == uid();
}

// Cards "1" and "2" are the two with a team chat; the cards of hasCardWithoutTeam() are the others
// in play. An empty or unknown card is in neither group.
bool TableChatRules::inTeam() const {
    const std::string& card = context_.table().getChairCard();
    return card == "1" || card == "2";
}

bool TableChatRules::hasCardWithoutTeam() const {
    constexpr std::array<std::string_view, 7> cards = {"0", "3", "4", "5", "6", "7", "8"};
    return std::find(cards.begin(), cards.end(), context_.table().getChairCard()) != cards.end();
}

void TableChatRules::clickChatSendBtn() {
    if (context_.variant().voiceRoom) {
        clickYuyinChatSendBtn();
    } else {
        sendTextChat(context_.screen().getChatText());
    }
}

void TableChatRules::playerTableChatContextEnter() {
    if (!context_.screen().getChatText().empty()) {
        clickChatSendBtn();
    }
}

void TableChatRules::clickNightChatSendBtn() {
    // Set before sending, because the send functions read the chat type back from the screen. It
    // stays on team chat afterwards.
    context_.screen().setChatType(kTeamChat);
    clickChatSendBtn();
}

void TableChatRules::playerNightTableChatContextEnter() {
    if (!context_.screen().getChatText().empty()) {
        clickNightChatSendBtn();
    }
}

void TableChatRules::clickRoomChatBtn() {
    sendTextChat(context_.screen().getTextRoomChat());
}

// In the voice variant the quick text is read from the ordinary chat input, in the text variant
// from the room chat's own input.
void TableChatRules::clickQuickChatCellEvent() {
    if (context_.variant().voiceRoom) {
        clickYuyinChatSendBtn();
    } else {
        clickRoomChatBtn();
    }
}

void TableChatRules::clickLiShiJiLuBtn() {
    context_.screen().showLiShiJiLu(kTableChat);
}

void TableChatRules::clickTeamMsgBtn() {
    context_.screen().showTeamMsg(kTeamChat);
}

void TableChatRules::clickLaBaMsgBtnPic() {
    context_.screen().showLaBaMsg();
}

void TableChatRules::clickYouXiJinChengMsgBtn() {
    context_.screen().showYouXiJinChengMsg();
}

bool TableChatRules::kickCommand(const std::string& text, int refusingTable) {
    // The command needs a name behind it: "-kick abc" asks for "abc" to be kicked, while a bare
    // "-kick " is not a command and goes on as ordinary chat.
    if (!text.starts_with(kKickCommand) || text.size() <= kKickCommand.size()) {
        return false;
    }
    if (context_.table().getTableId() != refusingTable) {
        kickByName_(text.substr(kKickCommand.size()));
        context_.screen().initInputChatText();
    }
    // True means the text was a command, also at the refusing table where nothing was done, so
    // that the command is never sent as chat.
    return true;
}

// The message is already a finished string here, so resetting the input cannot change what is
// sent. The flag goes down and the timer starts with each delivery, which is what holds back the
// next line.
void TableChatRules::deliver(const std::string& xml) {
    context_.screen().initInputChatText();
    context_.table().setChatFlag(false);
    context_.clocks().startChatTimerHandler();
    context_.send(xml);
}

void TableChatRules::sendTableChat(const std::string& text) {
    deliver(socketdata::SendXmlHelper::buildClientChatMessageXml(
        std::to_string(context_.table().getTableId()),
        std::to_string(context_.table().getChairId()), std::to_string(uid()), text));
}

void TableChatRules::sendTeamChat(const std::string& text) {
    deliver(socketdata::SendXmlHelper::buildClientTeamChatMessageXml(
        std::to_string(context_.table().getTableId()), context_.table().getChairCard(),
        std::to_string(context_.table().getChairId()), std::to_string(uid()), text));
}

// A spectator's line travels as a team message with "-1" for both card and seat. The text form of
// TableChatDisplay shows that card to players out and to viewers without a seat, and reads "(旁观)"
// as the seat label.
void TableChatRules::sendSpectatorLine(const std::string& text) {
    const std::string line =
        "(旁观)" + (context_.me() ? context_.me()->getUsername() : std::string()) + ":" + text;
    deliver(socketdata::SendXmlHelper::buildClientTeamChatMessageXml(
        std::to_string(context_.table().getTableId()), "-1", "-1", std::to_string(uid()), line));
}

void TableChatRules::logLine(const std::string& text) {
    context_.screen().addChatText(ChatLineMarkup::paragraph("#ffff00", text, "+3"));
}

void TableChatRules::clickYuyinChatSendBtn() {
    const std::string text = context_.screen().getChatText();
    switch (context_.screen().getChatType()) {
        case kTableChat:
            voiceTableChat(text);
            break;
        case kTeamChat:
            voiceTeamChat(text);
            break;
        case kSmallSpeaker:
            voiceSpeaker(text);
            break;
        default:
            break;
    }
}

void TableChatRules::voiceTableChat(const std::string& text) {
    // The command is tested before the chat flag, so a kick is not held back by a line sent just
    // before.
    if (kickCommand(text, kVoiceNoKickTable) || text.empty()) {
        return;
    }
    if (!context_.table().getChatFlag()) {
        // With the game running, a seated player still in the game may send "12" out of turn but
        // not "hello". Spectators, players out and the speaker are not bound by this.
        context_.prompt(kTooFast);
    } else if (running() && seated() && !out() && std::isnan(util::NumberText::toNumber(text)) &&
               !speaking()) {
        // Players in play only count aloud while another speaks.
        context_.prompt(kNumbersOnly);
    } else {
        sendTableChat(text);
    }
}

void TableChatRules::voiceTeamChat(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!context_.table().getChatFlag()) {
        context_.prompt(kTooFast);
    } else if (inTeam()) {
        // Chair ids count from 0 and labels from 1, so chair 2 sends "3号:hello". The display
        // splits the text again at that first ":".
        sendTeamChat(std::to_string(context_.table().getChairId() + 1) + "号:" + text);
    } else {
        context_.prompt(kNoTeam);
    }
}

void TableChatRules::voiceSpeaker(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // Exactly 10 beans are enough. The balance is tested before the chat flag, so a player short
    // of beans is told that first.
    if (!context_.me() || context_.me()->getMoney() < kSmallSpeakerBeans) {
        context_.prompt(kTooFewBeans);
    } else if (!context_.table().getChatFlag()) {
        context_.prompt(kTooFast);
    } else {
        // Nothing is sent yet: the text waits for the player's confirmation, and the chat flag and
        // the input are left alone here.
        speakers_.awaitSmallSpeakerConfirm(text);
    }
}

void TableChatRules::sendTextChat(const std::string& text) {
    switch (context_.screen().getChatType()) {
        case kTableChat:
            textTableChat(text);
            break;
        case kTeamChat:
            textTeamChat(text);
            break;
        default:
            // The speakers have buttons of their own in this variant.
            break;
    }
}

void TableChatRules::textTableChat(const std::string& text) {
    if (kickCommand(text, kTextNoKickTable) || text.empty()) {
        return;
    }
    if (!context_.table().getChatFlag()) {
        logLine(kTooFast);
        return;
    }
    // Before the game starts anyone may speak publicly, seated or not; the tests below assume a
    // running game.
    if (!running()) {
        sendTableChat(text);
        return;
    }
    // Tested before out(), so a viewer without a seat is handled by his seat alone.
    if (!seated()) {
        sendSpectatorLine(text);
        return;
    }
    if (out()) {
        // A player out speaks in public only for his last words.
        if (speaking()) {
            sendTableChat(text);
        } else {
            sendSpectatorLine(text);
        }
        return;
    }
    const int phase = context_.table().getTianFlag();
    // Night comes first, so it bars public chat even while the public chat flag is set. By day
    // that flag decides, and the phase only chooses which refusal is shown.
    if (phase == kNight) {
        logLine(kNightNoPublic);
    } else if (context_.table().getPublicChatFlag()) {
        sendTableChat(text);
    } else if (phase == kLastWords) {
        logLine("玩家出局留言时间，不能进行公共聊天!");
    } else if (phase == kPkDebate) {
        logLine("辩论时间，您不是辩论玩家，不能进行公共聊天!");
    } else if (phase == kOutsideDebate) {
        logLine("场外辩论时间，您是辩论玩家，不能进行公共聊天!");
    }
}

void TableChatRules::textTeamChat(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!context_.table().getChatFlag()) {
        context_.prompt(kTooFast);
        return;
    }
    const bool lastWords = context_.table().getTianFlag() == kLastWords && speaking();
    // A team member still in the game sends as "(3号)abc:hello" for chair 2 and the name "abc", the
    // form that the text display takes apart.
    if (inTeam() && !out()) {
        sendTeamChat("(" + std::to_string(context_.table().getChairId() + 1) + "号)" +
                     (context_.me() ? context_.me()->getUsername() : std::string()) + ":" + text);
    } else if (inTeam() || (running() && (!seated() || out()))) {
        if (lastWords) {
            context_.prompt(kLastWordsNoTeam);
        } else {
            sendSpectatorLine(text);
        }
    } else if (hasCardWithoutTeam() || !running()) {
        context_.prompt(kNoTeam);
    }
}

}  // namespace zado::userplayer
