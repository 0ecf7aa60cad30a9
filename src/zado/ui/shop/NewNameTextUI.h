#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::shop {

// The rename card's new-name field: its label, the input below it and the length hint beside
// the label.
class NewNameTextUI : public platform::Sprite {
public:
    static constexpr std::size_t kMaxChars = 12;
    static inline const std::string LABEL = "新用户名：";
    static inline const std::string HINT = "(*最多输入6个汉字)";

    NewNameTextUI();
    std::string className() const override { return "NewNameTextUI"; }

    void clearUIText() { input_->setText(""); }
    std::string getUIText() const { return input_->text(); }
    platform::TextField& input() const { return *input_; }

private:
    std::shared_ptr<platform::TextField> input_;
};

}  // namespace zado::ui::shop
