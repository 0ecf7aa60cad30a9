#include "zado/ui/tablechat/RoomNightChatUI.h"

#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"

namespace zado::ui::tablechat {

RoomNightChatUI::RoomNightChatUI() : log_(std::make_shared<TeamChatContentText>()) {
    setName("roomNightChatUI");
    shell::NamedSymbol::place(*this, "NightSecondBGPic")->setMouseEnabled(false);
    log_->setPosition(kLogX, kLogY);
    log_->setTextWidthAndHeight(kLogWidth, kLogHeight);
    addChild(log_);
    hostInputBar(kBarY, kShowQuickChatUIEvent);
}

void RoomNightChatUI::addSystemTeamChatText(const std::optional<std::string>& text) {
    if (text) {
        log_->setChatText(ChatLineMarkup::judgeLine(*text));
    }
}

void RoomNightChatUI::addChaShaTeamChatText(std::string_view text) {
    log_->setChatText(ChatLineMarkup::teamSuggestionLine(text));
}

}  // namespace zado::ui::tablechat
