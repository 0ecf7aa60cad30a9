#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// The small seat number in the corner of an occupied seat.
class GameChairIdUI : public platform::Sprite {
public:
    static constexpr double kWidth = 30;
    static constexpr double kHeight = 32;

    GameChairIdUI();
    std::string className() const override { return "GameChairIdUI"; }

    void setUIText(const std::string& text) { text_->setText(text); }
    std::string text() const { return text_->text(); }

private:
    std::shared_ptr<platform::TextField> text_ = std::make_shared<platform::TextField>();
};

}  // namespace zado::ui::table
