#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::shop {

// A shop cell's description tip: the tip box with the description wrapped inside it.
class WuPinShuoMingDiaUI : public platform::Sprite {
public:
    static constexpr double kTextX = 8;
    static constexpr double kTextWidth = 67;
    static constexpr double kTextHeight = 100;

    WuPinShuoMingDiaUI();
    std::string className() const override { return "WuPinShuoMingDiaUI"; }

    void setUIText(std::string_view uiText);
    void clearText() { text_->setText(""); }
    std::string getUIText() const { return text_->text(); }

private:
    std::shared_ptr<platform::TextField> text_ = std::make_shared<platform::TextField>();
};

// The prop-card cell's tip is the same tip.
using PropShuoMingDiaUI = WuPinShuoMingDiaUI;

}  // namespace zado::ui::shop
