#pragma once

#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace zado::ui::wardrobe {

// The item name of the wardrobe's and the shop's cells: one centred line, shown as given.
class WuPinMingChengUI : public platform::TextField {
public:
    static constexpr double kWidth = 130;
    static constexpr double kHeight = 34;

    WuPinMingChengUI();
    std::string className() const override { return "WuPinMingChengUI"; }

    void setUIText(std::string_view text) { setText(text); }
};

}  // namespace zado::ui::wardrobe
