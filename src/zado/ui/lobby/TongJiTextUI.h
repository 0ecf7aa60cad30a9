#pragma once

#include <cstdint>

#include "platform/display/TextField.h"

namespace zado::ui::lobby {

// One value of the personal record: white, centred in its box on one line, not selectable.
class TongJiTextUI : public platform::TextField {
public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 46;
    static constexpr double kFontSize = 34;

    TongJiTextUI() : TongJiTextUI(0xFFFFFF, platform::TextAlign::Center, kWidth) {}
    std::string className() const override { return "TongJiTextUI"; }

protected:
    // The record's other one-line texts, in their own colour, alignment and width.
    TongJiTextUI(uint32_t color, platform::TextAlign align, double width);
};

}  // namespace zado::ui::lobby
