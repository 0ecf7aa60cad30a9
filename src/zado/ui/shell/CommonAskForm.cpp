#include "zado/ui/shell/CommonAskForm.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {
namespace {

constexpr double kShelterAlpha = 0.5;

}  // namespace

CommonAskForm::CommonAskForm(platform::EventLoop& loop)
    : loop_(loop),
      background_(platform::ArtLibrary::create("ConfirmFormBGPic")),
      okBtn_(ThreeStatusWithNoteCommonBtnUI::fromSymbols("ConfirmFormQDBtnPic",
                                                         "ConfirmFormQDOverBtnPic")),
      cancelBtn_(ThreeStatusWithNoteCommonBtnUI::fromSymbols("ConfirmFormCancelBtnPic",
                                                             "ConfirmFormCancelOverBtnPic")) {
    shelter_->setAlpha(kShelterAlpha);
    DialogParts::addOnBackdrop(*this, shelter_, background_);

    okBtn_->setName("okBtn");
    cancelBtn_->setName("cancelBtn");
    DialogParts::placeButtonPair(*okBtn_, *cancelBtn_, *background_);
    addChild(okBtn_);
    addChild(cancelBtn_);
    okTap_ = okBtn_->onTap([this] { clickOk(); });
    cancelTap_ = cancelBtn_->onTap([this] { clickCancel(); });

    messageText_ = DialogParts::questionText(*background_);
    messageText_->setName("messageText");
    addChild(messageText_);
    notice_.emplace(*this, "ask", std::vector<const platform::TextField*>{messageText_.get()});
}

void CommonAskForm::setAskFormInfo(std::optional<EventInfoObject> info) {
    eventInfoObject_ = std::move(info);
    dispatchEvent(kShowEvent);
}

void CommonAskForm::showAskFormInfo(int32_t type, std::string_view message) {
    msgtype_ = type;
    messageText_->setHtmlText(message);
    DialogParts::centreVertically(*messageText_, messageText_->height(), *background_);
    notice_->refresh();
}

void CommonAskForm::clickOk() {
    if (msgtype_ == kTypeEvent) {
        if (eventInfoObject_ && !eventInfoObject_->eventName.empty()) {
            // A copy: a handler may replace the stored info.
            const std::string eventName = eventInfoObject_->eventName;
            dispatchEvent(eventName);
        }
    } else if (msgtype_ == kTypeQuit) {
        if (quit_) {
            quit_();
        } else {
            loop_.quit();
        }
    }
    clickCancel();
}

void CommonAskForm::clickCancel() {
    if (!DialogParts::detach(*this)) {
        return;
    }
    if (msgtype_ == kTypeQuit) {
        dispatchEvent(kCloseQuitEvent);
    }
}

}  // namespace zado::ui::shell
