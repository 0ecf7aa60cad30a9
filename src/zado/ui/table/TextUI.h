#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// One line of the profile card: the title, the family nickname with "-" in yellow and the value
// in white, all given ready for HTML.
class TextUI : public platform::Sprite {
public:
    TextUI();
    std::string className() const override { return "TextUI"; }

    void setText(const std::string& title, const std::string& value,
                 const std::string& familyNickname = "");
    std::string text() const { return field_->text(); }
    std::string htmlText() const { return field_->htmlText(); }

private:
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::table
