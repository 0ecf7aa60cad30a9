/*
 * Keeps four chat logs and shows one at a time between the background and the tab bar. The tab
 * methods update the tab bar and swap the attached log, while the add methods write to logs by
 * kind whether or not they are on show. Judge lines can go to two logs; the others go to one. The
 * panel must be made through create, since the logs exist only after build has run.
 */
#include "zado/ui/tablechat/RoomChatUI.h"

#include <utility>

#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {

namespace {
constexpr std::string_view kOwnTurnCall = "号玩家请发言";
}  // namespace

// Construction takes two steps because the shared pointer registered here does not exist until the
// constructor has returned.
std::shared_ptr<RoomChatUI> RoomChatUI::create(std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                                               platform::EventLoop& loop) {
    auto panel = std::make_shared<RoomChatUI>();
    common::PublicCommonUICollection::GAME_CHAT_VIEW_LOCATION = panel;
    panel->build(std::move(chatPane), loop);
    return panel;
}

RoomChatUI::RoomChatUI() {
    setName("roomChatUI");
}

// The order of children matters: the background goes in first and the tab bar next, so that attach
// can slip a log in at index 1.
void RoomChatUI::build(std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                       platform::EventLoop& loop) {
    shell::NamedSymbol::place(*this, "ChatBGPic")->setMouseEnabled(false);
    tipUI_ = std::make_shared<TipUI>();
    tipUI_->setPosition(kTipX, kTipY);
    addChild(tipUI_);
    for (auto& log : logs_) {
        log = std::make_shared<GameChatContentText>(chatPane, loop);
        log->setPosition(kLogX, kLogY);
        log->setMouseEnabled(false);
    }
    attach(kHistory);
    // The bar's foot meets the background's.
    hostInputBar(height() - getInputTextBtnHeight(), kShowRoomQuickChatUIEvent);
}

void RoomChatUI::attach(Log which) {
    removeTipContent();
    // Just above the background.
    addChildAt(logs_[which], 1);
}

// Only an attached log has this panel as its parent, so the check skips the rest. The logs keep
// their lines, as logs_ still holds them.
void RoomChatUI::removeTipContent() {
    for (const auto& log : logs_) {
        if (log->parent() == this) {
            removeChild(log.get());
        }
    }
}

void RoomChatUI::showLiShiJiLu(int /*chatType*/) {
    tipUI_->showLiShiJiLu();
    attach(kHistory);
    dispatchEvent(kShowLiShiJiLuEvent);
}

void RoomChatUI::showTeamMsg(int /*chatType*/) {
    tipUI_->showTeamMsgSelBtn();
    attach(kTeam);
    dispatchEvent(kShowTeamMsgEvent);
}

// Unlike the other three tabs, this one raises no event.
void RoomChatUI::showYouXiJinChengMsg() {
    tipUI_->showYouXiJinChengMsgSelBtnPic();
    attach(kProgress);
}

void RoomChatUI::showLaBaMsg() {
    tipUI_->showLaBaMsgSelBtnPic();
    attach(kSpeaker);
    dispatchEvent(kShowLaBaMsgEvent);
}

void RoomChatUI::addChatText(const std::optional<ChatEntry>& entry) {
    logs_[kHistory]->addHtmlText(entry);
}

void RoomChatUI::addChatText(const ChatEntry& entry, const platform::ParsedHtml& html) {
    logs_[kHistory]->addHtmlText(entry, html);
}

void RoomChatUI::addTeamChatText(std::string_view html) {
    logs_[kTeam]->addHtmlText(ChatEntry{std::string(html)});
}

// The line is marked up and parsed once, then handed to both logs. It stays out of the progress
// log only if it has the colour kOtherJudgeColour and also contains the turn call. "3号玩家请发言" in
// that colour goes to history alone; in another colour it would go to both.
void RoomChatUI::addFaGuanChatText(const std::optional<std::string>& text) {
    if (!text) {
        return;
    }
    const ChatEntry line{ChatLineMarkup::judgeLine(*text), true};
    const platform::ParsedHtml html(line.chatContent);
    logs_[kHistory]->addHtmlText(line, html);
    // The call to the next speaker is no step of the game worth keeping in its progress.
    const bool turnCall = ChatLineMarkup::judgeColour(*text) == ChatLineMarkup::kOtherJudgeColour &&
                          text->find(kOwnTurnCall) != std::string::npos;
    if (!turnCall) {
        logs_[kProgress]->addHtmlText(line, html);
    }
}

// Gets the same judge markup as addFaGuanChatText but goes to the team log alone; a missing text
// adds nothing.
void RoomChatUI::addSystemTeamChatText(const std::optional<std::string>& text) {
    if (text) {
        logs_[kTeam]->addHtmlText(ChatEntry{ChatLineMarkup::judgeLine(*text), true});
    }
}

void RoomChatUI::addChaShaTeamChatText(std::string_view text) {
    logs_[kTeam]->addHtmlText(ChatEntry{ChatLineMarkup::teamSuggestionLine(text)});
}

void RoomChatUI::addLaBaMsgText(const std::optional<std::string>& html) {
    if (html) {
        logs_[kSpeaker]->addHtmlText(ChatEntry{*html});
    }
}

// Call setTableId first: the team banner depends on the table id held at this moment, which is 0
// until set. The other three logs share one banner.
void RoomChatUI::initChatText(std::string_view /*address*/) {
    const std::string tableBanner = ChatLineMarkup::voiceTableBanner();
    logs_[kHistory]->clearChatContentText(tableBanner);
    logs_[kSpeaker]->clearChatContentText(tableBanner);
    logs_[kProgress]->clearChatContentText(tableBanner);
    logs_[kTeam]->clearChatContentText(
        ChatLineMarkup::teamBanner(util::ZadoGameConst::isVersion3Table(tableId_)));
}

}  // namespace zado::ui::tablechat
