/*
 * Keeps the count and its text in step by changing both together: the field reads "1" after the
 * first addCount and goes blank, not "0", on reset.
 */
#include "zado/ui/tablechat/TeamChatCountUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::tablechat {

TeamChatCountUI::TeamChatCountUI()
    : number_(shell::DialogParts::lineText(0xFFFFFF, 18, platform::TextAlign::Center, 33, 25)) {
    setName("TeamChatCountUI");
    setMouseEnabled(false);
    setMouseChildren(false);
    // Goes in before the number, which it would otherwise cover.
    shell::NamedSymbol::place(*this, "TeamChatCountBGPic");
    number_->setY(5);
    addChild(number_);
}

void TeamChatCountUI::addCount() {
    ++count_;
    number_->setText(std::to_string(count_));
}

void TeamChatCountUI::reset() {
    count_ = 0;
    number_->setText("");
}

}  // namespace zado::ui::tablechat
