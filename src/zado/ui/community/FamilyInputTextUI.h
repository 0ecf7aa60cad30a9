#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::community {

// A one-line input of the family dialogs, bold and left aligned.
class FamilyInputTextUI : public platform::Sprite {
public:
    static constexpr double kWidth = 150;

    FamilyInputTextUI(std::string name, std::size_t maxChars, bool masked);
    std::string className() const override { return "FamilyInputTextUI"; }

    void setValue(std::string_view value) { field_->setText(value); }
    std::string getValue() const { return field_->text(); }
    const std::shared_ptr<platform::TextField>& field() const { return field_; }

private:
    std::shared_ptr<platform::TextField> field_;
};

// The family password: masked, at most 20 characters.
class FamilyPasswordInputTextUI : public FamilyInputTextUI {
public:
    static constexpr std::size_t kMaxChars = 20;
    explicit FamilyPasswordInputTextUI(std::string name)
        : FamilyInputTextUI(std::move(name), kMaxChars, true) {}
    std::string className() const override { return "FamilyPasswordInputTextUI"; }
};

// The new leader's account name: plain, unlimited.
class AssignToNameInputTextUI : public FamilyInputTextUI {
public:
    explicit AssignToNameInputTextUI(std::string name)
        : FamilyInputTextUI(std::move(name), 0, false) {}
    std::string className() const override { return "AssignToNameInputTextUI"; }
};

// The confirmation word of the quit and dismiss dialogs: plain, unlimited.
class QuitInputTextUI : public FamilyInputTextUI {
public:
    explicit QuitInputTextUI(std::string name) : FamilyInputTextUI(std::move(name), 0, false) {}
    std::string className() const override { return "QuitInputTextUI"; }
};

}  // namespace zado::ui::community
