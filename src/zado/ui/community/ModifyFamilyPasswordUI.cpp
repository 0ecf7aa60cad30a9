/*
 * Fills the shared family dialog with three password fields, clears them on request and, on
 * confirm, trims them before raising the event.
 */
#include "zado/ui/community/ModifyFamilyPasswordUI.h"

#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

ModifyFamilyPasswordUI::ModifyFamilyPasswordUI()
    : FamilyDialogUI("modifyFamilyPasswordUI", "ModifyFamilyPasswordBGPic", 220, "修改家族密码") {
    addField("原始密码", oldPassword_);
    addField("新密码", newPassword1_);
    addField("确认新密码", newPassword2_);
}

void ModifyFamilyPasswordUI::initModifyFamilyPassword() {
    for (auto* field : {oldPassword_.get(), newPassword1_.get(), newPassword2_.get()}) {
        field->setValue("");
    }
}

// The event goes out even when a field is empty or the two new passwords differ, so comparing them
// is up to the listener. Trimming comes first because the listener reads the fields through the
// getters.
void ModifyFamilyPasswordUI::confirm() {
    for (auto* field : {oldPassword_.get(), newPassword1_.get(), newPassword2_.get()}) {
        trimmed(*field);
    }
    dispatchEvent(FamilyScreen::Events::kConfirmModifyPassword);
}

}  // namespace zado::ui::community
