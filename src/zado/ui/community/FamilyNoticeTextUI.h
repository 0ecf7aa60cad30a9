#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::community {

// The family notice: black, word-wrapped, 104 x 106. In input mode the player types (at most
// 100 characters; a longer notice from the service is shown whole); in display mode the field
// takes no typing. The text is always plain.
class FamilyNoticeTextUI : public platform::Sprite {
public:
    static constexpr double kWidth = 104;
    static constexpr double kHeight = 106;
    static constexpr std::size_t kMaxChars = 100;

    FamilyNoticeTextUI();
    std::string className() const override { return "FamilyNoticeTextUI"; }

    void setValue(std::string_view value) { field_->setText(value); }
    std::string getValue() const { return field_->text(); }
    void setFormatInput();
    void setFormatNotInput();
    // The field itself, whose "change" event tells the player's edits.
    const std::shared_ptr<platform::TextField>& field() const { return field_; }

private:
    std::shared_ptr<platform::TextField> field_ = std::make_shared<platform::TextField>();
};

}  // namespace zado::ui::community
