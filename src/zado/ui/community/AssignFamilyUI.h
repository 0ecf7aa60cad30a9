#pragma once

#include <memory>
#include <string>

#include "zado/ui/community/FamilyDialogUI.h"
#include "zado/ui/community/FamilyInputTextUI.h"

namespace zado::ui::community {

// The transfer dialog: the new leader's account name and the family password, sent as typed.
// Confirm raises "ConfirmAssignFamily".
class AssignFamilyUI : public FamilyDialogUI {
public:
    AssignFamilyUI();
    std::string className() const override { return "AssignFamilyUI"; }

    void initAssignFamilyUI();
    std::string getAssignToName() const { return assignToName_->getValue(); }
    std::string getPassword() const { return password_->getValue(); }

private:
    void confirm() override;

    std::shared_ptr<AssignToNameInputTextUI> assignToName_ =
        std::make_shared<AssignToNameInputTextUI>("assignToName");
    std::shared_ptr<FamilyPasswordInputTextUI> password_ =
        std::make_shared<FamilyPasswordInputTextUI>("assignFamilyPassword");
};

}  // namespace zado::ui::community
