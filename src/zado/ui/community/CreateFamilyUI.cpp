/*
 * Fills the shared dialog frame with four labelled inputs, which the screen reads through the
 * getters once the confirm event arrives. Both clearing and trimming walk the same fields() array,
 * so a new input has to be added there too.
 */
#include "zado/ui/community/CreateFamilyUI.h"

#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

CreateFamilyUI::CreateFamilyUI()
    : FamilyDialogUI("createFamilyUI", "CreateFamilyBGPic", 272, "创建家族") {
    // The order of these calls sets the rows from top to bottom.
    addField("家族名称", name_);
    addField("家族昵称", nickname_);
    addField("家族密码", password1_);
    addField("确认密码", password2_);
}

std::array<FamilyInputTextUI*, 4> CreateFamilyUI::fields() const {
    return {name_.get(), nickname_.get(), password1_.get(), password2_.get()};
}

void CreateFamilyUI::initCreateFamily() {
    for (FamilyInputTextUI* field : fields()) {
        field->setValue("");
    }
}

void CreateFamilyUI::confirm() {
    // Trimming writes back into the fields, so it must come before the event for listeners to read
    // trimmed text.
    for (FamilyInputTextUI* field : fields()) {
        trimmed(*field);
    }
    dispatchEvent(FamilyScreen::Events::kConfirmCreateFamily);
}

}  // namespace zado::ui::community
