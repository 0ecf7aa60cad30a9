#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::community {

// The family list's search field: one line of at most 16 characters, white, 97 x 20.
class SearchTextBoxUI : public platform::Sprite {
public:
    static constexpr std::size_t kMaxChars = 16;

    SearchTextBoxUI();
    std::string className() const override { return "SearchTextBoxUI"; }

    void setUIText(std::string_view text) { field_->setText(text); }
    std::string getUIText() const { return field_->text(); }
    const std::shared_ptr<platform::TextField>& field() const { return field_; }

private:
    std::shared_ptr<platform::TextField> field_ = std::make_shared<platform::TextField>();
};

}  // namespace zado::ui::community
