/*
 * Builds one phrase cell from a normal picture, a pressed picture and a centred text field stacked
 * above both. The pictures stay children throughout, and showBtn only swaps which one is visible,
 * so the text never has to be put back on top.
 */
#include "zado/ui/tablechat/QuickChatCellUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {

namespace {
constexpr double kFontSize = 26;
constexpr uint32_t kColour = 0x61C5F9;
constexpr double kTextHeight = 36;
}  // namespace

QuickChatCellUI::QuickChatCellUI(int index)
    : index_(index),
      normal_(platform::ArtLibrary::create("QuickChatCellBtnNormalPic")),
      pressed_(platform::ArtLibrary::create("QuickChatCellBtnPressedPic")),
      text_(std::make_shared<platform::TextField>()) {
    setName("quickChatCell" + std::to_string(index));
    setMouseChildren(false);
    addChild(normal_);
    pressed_->setVisible(false);
    addChild(pressed_);
    text_->setName("quickChatText");
    text_->setSelectable(false);
    text_->setMaxChars(kMaxChars);
    text_->setDefaultTextFormat(
        shell::DialogParts::format(kColour, kFontSize, platform::TextAlign::Center));
    text_->setWidth(normal_->width());
    text_->setHeight(kTextHeight);
    // Centres the text box on the picture's height: a picture 60 high would put it at (60 - 36) /
    // 2 = 12.
    text_->setY((normal_->height() - kTextHeight) / 2);
    addChild(text_);
}

void QuickChatCellUI::setQuickChatText(std::string_view info) {
    text_->setText(info);
}

// The two flags are opposites, so exactly one picture shows.
void QuickChatCellUI::showBtn(int status) {
    pressed_->setVisible(status != 0);
    normal_->setVisible(status == 0);
}

}  // namespace zado::ui::tablechat
