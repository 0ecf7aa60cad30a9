#include "zado/ui/tablechat/TeamChatCountUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::tablechat {

namespace {
constexpr double kBoxWidth = 33;
constexpr double kBoxHeight = 25;
constexpr double kBoxY = 5;
constexpr double kFontSize = 18;
}  // namespace

TeamChatCountUI::TeamChatCountUI() : number_(std::make_shared<platform::TextField>()) {
    setName("teamChatCountUI");
    setMouseEnabled(false);
    setMouseChildren(false);
    shell::NamedSymbol::place(*this, "TeamChatCountBGPic");
    number_->setName("teamChatCount");
    number_->setWidth(kBoxWidth);
    number_->setHeight(kBoxHeight);
    number_->setY(kBoxY);
    number_->setSelectable(false);
    number_->setDefaultTextFormat(
        shell::DialogParts::format(0xFFFFFF, kFontSize, platform::TextAlign::Center));
    addChild(number_);
}

void TeamChatCountUI::addChatCount() {
    ++count_;
    number_->setText(std::to_string(count_));
}

void TeamChatCountUI::initChatCount() {
    count_ = 0;
    number_->setText("");
}

}  // namespace zado::ui::tablechat
