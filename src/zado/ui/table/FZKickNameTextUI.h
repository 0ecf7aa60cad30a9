#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// A kick row's text: the seat label in parentheses, the family nickname in yellow and the user
// name, escaped and masked for the field.
class FZKickNameTextUI : public platform::Sprite {
public:
    FZKickNameTextUI();
    std::string className() const override { return "FZKickNameTextUI"; }

    void setText(const std::string& familyNickname, const std::string& userName,
                 const std::string& seatLabel);
    std::string htmlText() const { return field_->htmlText(); }
    std::string text() const { return field_->text(); }

private:
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::table
