#include "zado/ui/shell/ConfirmForm.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {

ConfirmForm::ConfirmForm()
    : background_(platform::ArtLibrary::create("ConfirmFormBGPic")),
      agreeBtn_(platform::ArtLibrary::create("ConfirmFormQDBtnPic")),
      noAgreeBtn_(platform::ArtLibrary::create("ConfirmFormCancelBtnPic")) {
    background_->setMouseEnabled(false);
    DialogParts::addOnBackdrop(*this, shelter_, background_);

    agreeBtn_->setName("agreeBtn");
    noAgreeBtn_->setName("noAgreeBtn");
    DialogParts::placeButtonPair(*agreeBtn_, *noAgreeBtn_, *background_);
    addChild(agreeBtn_);
    addChild(noAgreeBtn_);
    cancelTap_ = noAgreeBtn_->onTap([this] { closeConfirm(); });

    messageText_ = DialogParts::questionText(*background_);
    messageText_->setName("messageText");
    addChild(messageText_);
    notice_.emplace(*this, "confirm", std::vector<const platform::TextField*>{messageText_.get()});
}

void ConfirmForm::setJLabelText(std::string_view message) {
    messageText_->setHtmlText(message);
    DialogParts::centreVertically(*messageText_, messageText_->height(), *background_);
    notice_->refresh();
}

void ConfirmForm::closeConfirm() {
    DialogParts::detach(*this);
}

void ConfirmForm::removeQDBtn() {
    DialogParts::detach(*agreeBtn_);
}

void ConfirmForm::showQDBtn() {
    addChild(agreeBtn_);
}

void ConfirmForm::removeCancelBtn() {
    DialogParts::detach(*noAgreeBtn_);
}

void ConfirmForm::showCancelBtn() {
    addChild(noAgreeBtn_);
}

}  // namespace zado::ui::shell
