#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::wardrobe {

// An item's description in the wardrobe cell: plain text in brackets, with banned words
// masked; lines break only where the text breaks, and a longer line is cut at the edge.
class WuPinMiaoShuUI : public platform::Sprite {
public:
    static constexpr double kWidth = 130;
    static constexpr double kHeight = 40;

    WuPinMiaoShuUI();
    std::string className() const override { return "WuPinMiaoShuUI"; }

    // An empty description empties the field.
    void setUIText(std::string_view description);
    std::string text() const { return field_->text(); }

private:
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::wardrobe
