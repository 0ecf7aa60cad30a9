/*
 * Builds the night panel once, then only feeds its log and re-raises the input bar's events as its
 * own, so a listener needs to know the panel but not the bar. System and cha-sha lines go through
 * ChatLineFormat on their way to the log.
 */
#include "zado/ui/tablechat/RoomNightChatUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/tablechat/ChatLineFormat.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {

RoomNightChatUI::RoomNightChatUI() {
    setName("RoomNightChatUI");
    shell::NamedSymbol::place(*this, "NightSecondBGPic")->setMouseEnabled(false);
    log_->setPosition(20, 55);
    log_->setTextWidthAndHeight(680, 135);
    addChild(log_);
    inputBar_->setY(kBarTop);
    subscriptions_.push_back(inputBar_->addEventListener(
        InputTextBtnUI::kShowQuickChatEvent, [this] { dispatchEvent(kShowQuickChatEvent); }));
    // On "mobile" this panel neither drops the bar nor raises kShowTableChatEvent when the bar's
    // text button is clicked.
    if (util::ApplicationConst::CLIENTTYPE != "mobile") {
        subscriptions_.push_back(
            inputBar_->addEventListener(InputTextBtnUI::kClickTextBtnEvent, [this] {
                // The bar goes first, so listeners of the event already find inputBarShown()
                // false.
                removeInputTextBtn();
                dispatchEvent(kShowTableChatEvent);
            }));
    }
    showInputTextBtn();
}

void RoomNightChatUI::removeInputTextBtn() {
    shell::DialogParts::detach(*inputBar_);
}

void RoomNightChatUI::addSystemTeamChatText(const std::string& text) {
    log_->setChatText(ChatLineFormat::judgeLine(text));
}

void RoomNightChatUI::addChaShaTeamChatText(const std::string& text) {
    log_->setChatText(ChatLineFormat::chaShaLine(text));
}

}  // namespace zado::ui::tablechat
