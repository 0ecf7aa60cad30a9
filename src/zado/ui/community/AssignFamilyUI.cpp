/*
 * Puts two input fields on the common dialog and turns its confirm step into an event; the typed
 * values stay in the fields for the listener to read.
 */
#include "zado/ui/community/AssignFamilyUI.h"

#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

AssignFamilyUI::AssignFamilyUI()
    : FamilyDialogUI("assignFamilyUI", "FamilyAssignBGPic", 200, "转让家族") {
    addField("新族长账号", assignToName_);
    addField("家族密码", password_);
}

void AssignFamilyUI::initAssignFamilyUI() {
    // Clears both fields, so that no earlier name or password remains.
    assignToName_->setValue("");
    password_->setValue("");
}

void AssignFamilyUI::confirm() {
    dispatchEvent(FamilyScreen::Events::kConfirmAssign);
}

}  // namespace zado::ui::community
