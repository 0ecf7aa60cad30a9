#pragma once

#include <memory>
#include <string>

#include "zado/ui/community/FamilyDialogUI.h"
#include "zado/ui/community/FamilyInputTextUI.h"

namespace zado::ui::community {

// The quit dialog: the confirmation word. Confirm trims it; "Quit" or "quit" raises
// "ConfirmQuitFamilyEvent" and closes the dialog, any other word raises "QuitFamilyMessEvent"
// and leaves it open.
class QuitFamilyUI : public FamilyDialogUI {
public:
    QuitFamilyUI();
    std::string className() const override { return "QuitFamilyUI"; }

    void initQuitFamilyUI() { quitWord_->setValue(""); }

private:
    void confirm() override;

    std::shared_ptr<QuitInputTextUI> quitWord_ = std::make_shared<QuitInputTextUI>("quitWord");
};

}  // namespace zado::ui::community
