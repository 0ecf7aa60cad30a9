/*
 * Puts the strip together from background, text line and bottle button, hands text and look on to
 * those parts, and raises the button's tap as an event of its own.
 */
#include "zado/ui/lobby/FlowBottleMsgUI.h"

#include "zado/ui/shell/NamedSymbol.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {

FlowBottleMsgUI::FlowBottleMsgUI()
    : msgText_(std::make_shared<FlowBottleMsgTextUI>()),
      button_(std::make_shared<FlowBottleBtnUI>()) {
    shell::NamedSymbol::place(*this, "FlowBottleMsgBGPic");
    msgText_->setPosition(kTextX, kTextY);
    addChild(msgText_);
    button_->setName("flowBottleBtn");
    button_->setPosition(kButtonX, 0);
    addChild(button_);
    buttonTap_ = button_->onTap(
        [this] { dispatchEvent(util::DefinitionEventName::ClickFlowBottleBtnEvent); });
}

// The constructor does not call this, so the strip starts without a bottle picture.
void FlowBottleMsgUI::showFlowBottleBtnPic(int type) {
    button_->showFlowBottleBtnPic(type);
}

void FlowBottleMsgUI::setMsgText(std::string_view msg) {
    msgText_->setUIText(msg);
}

}  // namespace zado::ui::lobby
