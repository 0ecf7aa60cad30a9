/*
 * Draws a seat's name in one text field with an invisible tap mask above it. Both setters end in
 * show, which puts colour and underline into the field's default format, and color and underlined
 * read them back from there. The underline flag is also kept by itself, since getUserNameText
 * answers by it.
 */
#include "zado/ui/table/GameUserNameUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {

GameUserNameUI::GameUserNameUI() : maskPic_(platform::ArtLibrary::create("UserNameMaskPic")) {
    TableViews::whiteLabel(*text_, 24, kWidth, kHeight, platform::TextAlign::Center);
    addChild(text_);
    // The mask only tells a tap on the name from one elsewhere on the seat; it is not seen.
    maskPic_->setAlpha(0);
    addChild(maskPic_);
    if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(maskPic_.get())) {
        maskBtn_ = holder->getChildByName("userNameMaskBtn");
    }
    // Falls back to the whole mask when its art holds no button of that name.
    if (!maskBtn_) {
        maskBtn_ = maskPic_;
    }
}

void GameUserNameUI::setUIText(const std::string& name, bool underline,
                               const std::string& /*familyNickname*/, const std::string& gmFlg,
                               int ownSeat) {
    uint32_t colour = color();
    if (gmFlg == "1") {
        colour = kRed;
    } else if (gmFlg == "2") {
        colour = kPink;
    } else if (gmFlg == "0") {
        colour = ownSeat == 1 ? kGreen : kWhite;
    }
    // Stored although show gets false below: the name is drawn plain, yet getUserNameText still
    // returns it.
    underline_ = underline;
    show(name, false, colour);
}

void GameUserNameUI::setTextUsernameColor(const std::string& name, bool underline,
                                          const std::string& /*familyNickname*/, int ownSeat) {
    underline_ = underline;
    show(name, underline, ownSeat == 1 ? kGreen : kWhite);
}

std::string GameUserNameUI::getUserNameText() const {
    return underline_ ? text_->text() : std::string();
}

void GameUserNameUI::show(const std::string& name, bool underline, uint32_t colour) {
    // The format is set before the text because it applies to text set afterwards.
    platform::TextFormat format = text_->defaultTextFormat();
    format.color = colour;
    format.underline = underline;
    text_->setDefaultTextFormat(format);
    text_->setText(name);
}

}  // namespace zado::ui::table
