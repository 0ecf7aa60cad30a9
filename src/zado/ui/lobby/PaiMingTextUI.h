#pragma once

#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace zado::ui::lobby {

// The player's own rank on the board shown, empty until the first board.
class PaiMingTextUI : public platform::TextField {
public:
    static constexpr double kWidth = 110;
    static constexpr double kHeight = 40;
    static constexpr double kSize = 34;

    PaiMingTextUI();
    std::string className() const override { return "PaiMingTextUI"; }

    void setText(std::string_view paiMingText) { platform::TextField::setText(paiMingText); }
};

}  // namespace zado::ui::lobby
