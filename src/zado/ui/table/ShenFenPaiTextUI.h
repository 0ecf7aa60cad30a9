#pragma once

#include <cstdint>

#include "zado/ui/table/StatusTextUI.h"

namespace zado::ui::table {

// One label of the role strip: centred text in its colour with a black outline.
class ShenFenPaiTextUI : public StatusTextUI {
public:
    static constexpr double kWidth = 80;
    static constexpr double kHeight = 32;

    explicit ShenFenPaiTextUI(uint32_t color);
    std::string className() const override { return "ShenFenPaiTextUI"; }
};

}  // namespace zado::ui::table
