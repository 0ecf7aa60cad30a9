/*
 * Fills the shared dialog frame with a confirmation word and a password, and announces the confirm
 * by event; the word is judged by whoever calls isInputQuitText.
 */
#include "zado/ui/community/DismissFamilyUI.h"

#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

DismissFamilyUI::DismissFamilyUI()
    : FamilyDialogUI("dismissFamilyUI", "DismissFamilyBGPic", 180, "解散家族") {
    addField("输入quit确认", quitWord_);
    addField("家族密码", password_);
}

void DismissFamilyUI::initDismissFamilyUI() {
    quitWord_->setValue("");
    password_->setValue("");
}

bool DismissFamilyUI::isInputQuitText() const {
    // Compares the field as it stands, so a padded " quit " matches only after confirm has trimmed
    // it.
    return isQuitWord(quitWord_->getValue());
}

void DismissFamilyUI::confirm() {
    trimmed(*quitWord_);
    trimmed(*password_);
    dispatchEvent(FamilyScreen::Events::kConfirmDismiss);
}

}  // namespace zado::ui::community
