#pragma once

#include <array>
#include <memory>
#include <string>

#include "zado/ui/community/FamilyDialogUI.h"
#include "zado/ui/community/FamilyInputTextUI.h"

namespace zado::ui::community {

// The create dialog: the family name (at most 6 characters), the nickname (at most 2) and the
// family password twice, masked. Confirm trims the four and raises "ConfirmCreateFamily".
class CreateFamilyUI : public FamilyDialogUI {
public:
    static constexpr std::size_t kNameMaxChars = 6;
    static constexpr std::size_t kNicknameMaxChars = 2;

    CreateFamilyUI();
    std::string className() const override { return "CreateFamilyUI"; }

    void initCreateFamily();
    std::string getFamilyName() const { return name_->getValue(); }
    std::string getFamilyNickname() const { return nickname_->getValue(); }
    std::string getPassword1() const { return password1_->getValue(); }
    std::string getPassword2() const { return password2_->getValue(); }

private:
    void confirm() override;
    // Name, nickname, password, password again.
    std::array<FamilyInputTextUI*, 4> fields() const;

    std::shared_ptr<FamilyInputTextUI> name_ =
        std::make_shared<FamilyInputTextUI>("createFamilyName", kNameMaxChars, false);
    std::shared_ptr<FamilyInputTextUI> nickname_ =
        std::make_shared<FamilyInputTextUI>("createFamilyNickname", kNicknameMaxChars, false);
    std::shared_ptr<FamilyPasswordInputTextUI> password1_ =
        std::make_shared<FamilyPasswordInputTextUI>("createFamilyPassword1");
    std::shared_ptr<FamilyPasswordInputTextUI> password2_ =
        std::make_shared<FamilyPasswordInputTextUI>("createFamilyPassword2");
};

}  // namespace zado::ui::community
