#pragma once

#include <string_view>

#include "platform/display/TextField.h"

namespace zado::ui::shell {

// The sub-level digit of the grade badge: small light text with a dark glow behind it.
class GradeSmallUI : public platform::TextField {
public:
    GradeSmallUI();
    std::string className() const override { return "GradeSmallUI"; }

    void setUIText(std::string_view text) { setText(text); }
};

}  // namespace zado::ui::shell
