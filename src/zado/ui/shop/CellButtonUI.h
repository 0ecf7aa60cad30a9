#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::shop {

// A shop cell's button: its art at the origin, and the index of the cell it belongs to, which
// the controller reads back from a tapped button.
class CellButtonUI : public platform::Sprite {
public:
    CellButtonUI(const std::string& symbol, int index);
    std::string className() const override { return "CellButtonUI"; }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_;
};

}  // namespace zado::ui::shop
