#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace zado::ui::lobby {

// Tells a tap on a list row from a scroll: a touch that begins on a row and ends on the same
// row without the list scrolling in between taps it; moving within the row does not spoil it.
// One flag serves the whole list: each beginning sets it again.
class RowTapGesture {
public:
    void begin(std::weak_ptr<const platform::DisplayObject> row);
    // A move of the touch while the list scrolls: this touch can no longer tap.
    void move(bool listScrolling);
    // The row the touch taps when it ends at rootPoint (root coordinates), or nullptr.
    std::shared_ptr<const platform::DisplayObject> end(double rootX, double rootY) const;

private:
    bool mayTap_ = false;
    std::weak_ptr<const platform::DisplayObject> row_;
};

}  // namespace zado::ui::lobby
