#pragma once

#include <string_view>

#include "zado/ui/lobby/TongJiTextUI.h"

namespace zado::ui::lobby {

// The partner line's text: yellow, left-aligned on one line, not selectable. It shows the
// partner's name as plain text, as the player wrote it.
class TongJiBanLvTextUI : public TongJiTextUI {
public:
    static constexpr double kWidth = 300;

    TongJiBanLvTextUI() : TongJiTextUI(0xFFEE06, platform::TextAlign::Left, kWidth) {}
    std::string className() const override { return "TongJiBanLvTextUI"; }

    void setBanLv(std::string_view name) { setText(name); }
};

}  // namespace zado::ui::lobby
