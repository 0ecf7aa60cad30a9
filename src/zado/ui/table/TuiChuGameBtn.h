#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::table {

// The table menu's exit entry: the exit picture, with no behaviour of its own.
class TuiChuGameBtn : public platform::Sprite {
public:
    TuiChuGameBtn();
    std::string className() const override { return "TuiChuGameBtn"; }
};

}  // namespace zado::ui::table
