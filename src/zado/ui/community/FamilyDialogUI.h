#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/community/FamilyInputTextUI.h"

namespace zado::ui::community {

// The frame of the family dialogs: a background centred on the design screen with a title,
// rows of labelled input fields, and confirm and cancel beneath. Cancel takes the dialog off
// the screen; what confirm does is the dialog's own.
class FamilyDialogUI : public platform::Sprite {
public:
    std::string className() const override { return "FamilyDialogUI"; }

    // Takes the dialog off the screen.
    void clickCloseBtn();

protected:
    FamilyDialogUI(std::string name, const std::string& background, double height,
                   const std::string& title);

    // The next row: the label and the field beside it.
    void addField(const std::string& label, const std::shared_ptr<FamilyInputTextUI>& field);
    virtual void confirm() = 0;
    // The field's text trimmed and written back; the trimmed text.
    static std::string trimmed(FamilyInputTextUI& field);

private:
    double left_;
    double top_;
    int rows_ = 0;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
