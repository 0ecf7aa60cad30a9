/*
 * Declares the dialog for changing a family's password. The base class supplies the frame and
 * calls back through confirm; this class owns the three inputs and exposes their text. The event
 * carries no data, so its listener reads the values from here.
 */
#pragma once

#include <memory>
#include <string>

#include "zado/ui/community/FamilyDialogUI.h"
#include "zado/ui/community/FamilyInputTextUI.h"

namespace zado::ui::community {

// The family password dialog: the old password and the new one twice, masked. Confirm trims
// the three and raises "ConfirmModifyFamilyPassword".
class ModifyFamilyPasswordUI : public FamilyDialogUI {
public:
    ModifyFamilyPasswordUI();
    std::string className() const override { return "ModifyFamilyPasswordUI"; }

    // Empties all three inputs, so that passwords typed earlier do not show up again.
    void initModifyFamilyPassword();
    std::string getOldPwdValue() const { return oldPassword_->getValue(); }
    // Returns the same text as getOldPwdValue; the two new passwords have such a second getter
    // too.
    std::string getOldPassword() const { return getOldPwdValue(); }
    std::string getNewPwd1Value() const { return newPassword1_->getValue(); }
    std::string getNewPassword1() const { return getNewPwd1Value(); }
    std::string getNewPwd2Value() const { return newPassword2_->getValue(); }
    std::string getNewPassword2() const { return getNewPwd2Value(); }

private:
    void confirm() override;

    // Created by the initialisers, after the base class is built but before the constructor body,
    // which hands the fields to addField.
    std::shared_ptr<FamilyPasswordInputTextUI> oldPassword_ =
        std::make_shared<FamilyPasswordInputTextUI>("oldFamilyPassword");
    std::shared_ptr<FamilyPasswordInputTextUI> newPassword1_ =
        std::make_shared<FamilyPasswordInputTextUI>("newFamilyPassword1");
    std::shared_ptr<FamilyPasswordInputTextUI> newPassword2_ =
        std::make_shared<FamilyPasswordInputTextUI>("newFamilyPassword2");
};

}  // namespace zado::ui::community
