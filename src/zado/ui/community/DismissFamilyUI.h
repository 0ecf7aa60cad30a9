#pragma once

#include <memory>
#include <string>

#include "zado/ui/community/FamilyDialogUI.h"
#include "zado/ui/community/FamilyInputTextUI.h"

namespace zado::ui::community {

// The dismiss dialog: the confirmation word and the family password. Confirm trims both and
// raises "ConfirmDismissFamily".
class DismissFamilyUI : public FamilyDialogUI {
public:
    DismissFamilyUI();
    std::string className() const override { return "DismissFamilyUI"; }

    void initDismissFamilyUI();
    bool isInputQuitText() const;
    std::string getPassword() const { return password_->getValue(); }

    // Whether the word is "Quit" or "quit".
    static bool isQuitWord(const std::string& word) { return word == "Quit" || word == "quit"; }

private:
    void confirm() override;

    std::shared_ptr<QuitInputTextUI> quitWord_ = std::make_shared<QuitInputTextUI>("dismissWord");
    std::shared_ptr<FamilyPasswordInputTextUI> password_ =
        std::make_shared<FamilyPasswordInputTextUI>("dismissFamilyPassword");
};

}  // namespace zado::ui::community
