/*
 * Wraps one text field as a sprite whose line is replaced or emptied as a whole.
 */
#include "zado/ui/lobby/FlowBottleMsgTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

FlowBottleMsgTextUI::FlowBottleMsgTextUI()
    : text_(shell::DialogParts::lineText(kTextColor, kTextSize, platform::TextAlign::Left, kWidth,
                                         kHeight)) {
    // A copy of the line's format is altered and set back, so only the font differs from what
    // lineText gave.
    platform::TextFormat format = text_->defaultTextFormat();
    format.font = "宋体";
    text_->setDefaultTextFormat(format);
    text_->setName("msgText");
    addChild(text_);
}

void FlowBottleMsgTextUI::setUIText(std::string_view txt) {
    text_->setText(txt);
}

void FlowBottleMsgTextUI::clearUIText() {
    text_->setText("");
}

}  // namespace zado::ui::lobby
