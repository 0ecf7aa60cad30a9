#include "zado/ui/shell/MsgDiaUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {
namespace {

constexpr double kCloseLeft = 620;
constexpr double kCloseTop = 15;

}  // namespace

MsgDiaUI::MsgDiaUI()
    : background_(platform::ArtLibrary::create("MsgDiaBGPic")),
      closeBtn_(platform::ArtLibrary::create("MsgConfirmCloseBtnPic")),
      okBtn_(platform::ArtLibrary::create("MsgQDBtnPic")),
      cancelBtn_(platform::ArtLibrary::create("MsgCancelBtnPic")) {
    background_->setName("MsgDiaBGPic");
    background_->setPosition(0, 0);
    background_->setMouseEnabled(false);
    addChild(background_);

    platform::TextFormat format = DialogParts::format(0xFFFFFF, 32, platform::TextAlign::Left);
    format.font = "Tahoma";
    messageText_ = DialogParts::wrappedText(format, *background_, kTextHeight);
    messageText_->setName("messageText");
    addChild(messageText_);
    notice_.emplace(*this, "message", std::vector<const platform::TextField*>{messageText_.get()});

    closeBtn_->setName("closeBtn");
    closeBtn_->setPosition(background_->x() + kCloseLeft, background_->y() + kCloseTop);
    addChild(closeBtn_);
    closeTap_ = closeBtn_->onTap([this] { close(); });

    okBtn_->setName("okBtn");
    cancelBtn_->setName("cancelBtn");
    okTap_ = okBtn_->onTap([this] { dispatchEvent(kOkEvent); });
    cancelTap_ = cancelBtn_->onTap([this] { close(); });
}

void MsgDiaUI::setUIText(std::string_view message) {
    messageText_->setText("");
    messageText_->setHtmlText(message);
    DialogParts::centreVertically(*messageText_, kTextHeight, *background_);
    notice_->refresh();
}

void MsgDiaUI::showAllBtn(int32_t flag) {
    btnFlg_ = flag;
    removeAllBtn();
    if (flag == kBothButtons) {
        DialogParts::placeButtonPair(*okBtn_, *cancelBtn_, *background_);
        addChild(okBtn_);
        addChild(cancelBtn_);
    } else if (flag == kOkAlone) {
        okBtn_->setPosition(background_->x() + (background_->width() - okBtn_->width()) / 2,
                            background_->y() + DialogParts::kButtonTop);
        addChild(okBtn_);
    }
}

void MsgDiaUI::removeAllBtn() {
    DialogParts::detach(*okBtn_);
    DialogParts::detach(*cancelBtn_);
}

void MsgDiaUI::close() {
    DialogParts::detach(*this);
}

}  // namespace zado::ui::shell
