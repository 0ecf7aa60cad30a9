#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// The badge with the player's own place in the microphone queue: the "queueing" tag with the
// place in a small bold number over its right end.
class PaiMaiCountTextUI : public platform::Sprite {
public:
    static constexpr double kNumberX = 90;
    static constexpr double kNumberY = -2;
    static constexpr double kNumberWidth = 24;
    static constexpr double kNumberHeight = 20;
    static constexpr double kNumberSize = 16;
    static constexpr uint32_t kNumberColor = 0x20DEE4;

    PaiMaiCountTextUI();
    std::string className() const override { return "PaiMaiCountTextUI"; }

    void setUIText(int place);
    std::string text() const { return number_->text(); }
    const platform::TextField& number() const { return *number_; }

private:
    std::shared_ptr<platform::DisplayObject> tag_;
    std::shared_ptr<platform::TextField> number_ = std::make_shared<platform::TextField>();
};

}  // namespace zado::ui::table
