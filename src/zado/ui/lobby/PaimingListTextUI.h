#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace zado::ui::lobby {

// One column text of a leaderboard row: a centred line of the column's width.
class PaimingListTextUI : public platform::TextField {
public:
    static constexpr double kHeight = 40;
    static constexpr double kSize = 30;

    explicit PaimingListTextUI(double tWidth);
    std::string className() const override { return "PaimingListTextUI"; }

    // The colour first, so that the new text takes it.
    void setText(std::string_view paiMingText, uint32_t textColor);
};

}  // namespace zado::ui::lobby
