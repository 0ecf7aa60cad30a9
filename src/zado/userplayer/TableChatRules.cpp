#include "zado/userplayer/TableChatRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/NumberText.h"
#include "zado/util/TableVariant.h"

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

TableChatRules::TableChatRules(entity::UserTableEntity& table,
                               const std::shared_ptr<entity::UserEntity>& me, RequiredScreen screen,
                               PhaseClocks& clocks, TableSpeakers& speakers, Send send,
                               Prompt prompt, KickByName kickByName)
    : table_(table),
      me_(me),
      screen_(screen),
      clocks_(clocks),
      speakers_(speakers),
      send_(std::move(send)),
      prompt_(std::move(prompt)),
      kickByName_(std::move(kickByName)) {}

int TableChatRules::uid() const {
    return me_ ? me_->getUid() : 0;
}

bool TableChatRules::seated() const {
    return table_.isWanJia(uid());
}

bool TableChatRules::out() const {
    return table_.getSiWang() == 1;
}

bool TableChatRules::running() const {
    return table_.getGameStart() == 1;
}

bool TableChatRules::speaking() const {
    return table_.getSayUserId() > 0 && table_.getSayUserId() == uid();
}

bool TableChatRules::inTeam() const {
    const std::string& card = table_.getChairCard();
    return card == "1" || card == "2";
}

bool TableChatRules::hasCardWithoutTeam() const {
    constexpr std::array<std::string_view, 7> cards = {"0", "3", "4", "5", "6", "7", "8"};
    return std::find(cards.begin(), cards.end(), table_.getChairCard()) != cards.end();
}

void TableChatRules::clickChatSendBtn() {
    if (util::TableVariant::current().voiceRoom) {
        clickYuyinChatSendBtn();
    } else {
        sendTextChat(screen_.get().getChatText());
    }
}

void TableChatRules::playerTableChatContextEnter() {
    if (!screen_.get().getChatText().empty()) {
        clickChatSendBtn();
    }
}

void TableChatRules::clickNightChatSendBtn() {
    screen_.get().setChatType(kTeamChat);
    clickChatSendBtn();
}

void TableChatRules::playerNightTableChatContextEnter() {
    if (!screen_.get().getChatText().empty()) {
        clickNightChatSendBtn();
    }
}

void TableChatRules::clickRoomChatBtn() {
    sendTextChat(screen_.get().getTextRoomChat());
}

void TableChatRules::clickQuickChatCellEvent() {
    if (util::TableVariant::current().voiceRoom) {
        clickYuyinChatSendBtn();
    } else {
        clickRoomChatBtn();
    }
}

void TableChatRules::clickLiShiJiLuBtn() {
    screen_.get().showLiShiJiLu(kTableChat);
}

void TableChatRules::clickTeamMsgBtn() {
    screen_.get().showTeamMsg(kTeamChat);
}

void TableChatRules::clickLaBaMsgBtnPic() {
    screen_.get().showLaBaMsg();
}

void TableChatRules::clickYouXiJinChengMsgBtn() {
    screen_.get().showYouXiJinChengMsg();
}

bool TableChatRules::kickCommand(const std::string& text, int refusingTable) {
    if (!text.starts_with(kKickCommand) || text.size() <= kKickCommand.size()) {
        return false;
    }
    if (table_.getTableId() != refusingTable) {
        kickByName_(text.substr(kKickCommand.size()));
        screen_.get().initInputChatText();
    }
    return true;
}

void TableChatRules::deliver(const std::string& xml) {
    screen_.get().initInputChatText();
    table_.setChatFlag(false);
    clocks_.startChatTimerHandler();
    send_(xml);
}

void TableChatRules::sendTableChat(const std::string& text) {
    deliver(socketdata::SendXmlHelper::buildClientChatMessageXml(
        std::to_string(table_.getTableId()), std::to_string(table_.getChairId()),
        std::to_string(uid()), text));
}

void TableChatRules::sendTeamChat(const std::string& text) {
    deliver(socketdata::SendXmlHelper::buildClientTeamChatMessageXml(
        std::to_string(table_.getTableId()), table_.getChairCard(),
        std::to_string(table_.getChairId()), std::to_string(uid()), text));
}

void TableChatRules::sendSpectatorLine(const std::string& text) {
    const std::string line = "(旁观)" + (me_ ? me_->getUsername() : std::string()) + ":" + text;
    deliver(socketdata::SendXmlHelper::buildClientTeamChatMessageXml(
        std::to_string(table_.getTableId()), "-1", "-1", std::to_string(uid()), line));
}

void TableChatRules::logLine(const std::string& text) {
    screen_.get().addChatText(ChatLineMarkup::paragraph("#ffff00", text, "+3"));
}

void TableChatRules::clickYuyinChatSendBtn() {
    const std::string text = screen_.get().getChatText();
    switch (screen_.get().getChatType()) {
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
    if (kickCommand(text, kVoiceNoKickTable) || text.empty()) {
        return;
    }
    if (!table_.getChatFlag()) {
        prompt_(kTooFast);
    } else if (running() && seated() && !out() && std::isnan(util::NumberText::toNumber(text)) &&
               !speaking()) {
        // Players in play only count aloud while another speaks.
        prompt_(kNumbersOnly);
    } else {
        sendTableChat(text);
    }
}

void TableChatRules::voiceTeamChat(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!table_.getChatFlag()) {
        prompt_(kTooFast);
    } else if (inTeam()) {
        sendTeamChat(std::to_string(table_.getChairId() + 1) + "号:" + text);
    } else {
        prompt_(kNoTeam);
    }
}

void TableChatRules::voiceSpeaker(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!me_ || me_->getMoney() < kSmallSpeakerBeans) {
        prompt_(kTooFewBeans);
    } else if (!table_.getChatFlag()) {
        prompt_(kTooFast);
    } else {
        speakers_.awaitSmallSpeakerConfirm(text);
    }
}

void TableChatRules::sendTextChat(const std::string& text) {
    switch (screen_.get().getChatType()) {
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
    if (!table_.getChatFlag()) {
        logLine(kTooFast);
        return;
    }
    if (!running()) {
        sendTableChat(text);
        return;
    }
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
    const int phase = table_.getTianFlag();
    if (phase == kNight) {
        logLine(kNightNoPublic);
    } else if (table_.getPublicChatFlag()) {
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
    if (!table_.getChatFlag()) {
        prompt_(kTooFast);
        return;
    }
    const bool lastWords = table_.getTianFlag() == kLastWords && speaking();
    if (inTeam() && !out()) {
        sendTeamChat("(" + std::to_string(table_.getChairId() + 1) + "号)" +
                     (me_ ? me_->getUsername() : std::string()) + ":" + text);
    } else if (inTeam() || (running() && (!seated() || out()))) {
        if (lastWords) {
            prompt_(kLastWordsNoTeam);
        } else {
            sendSpectatorLine(text);
        }
    } else if (hasCardWithoutTeam() || !running()) {
        prompt_(kNoTeam);
    }
}

}  // namespace zado::userplayer
