#pragma once

#include <string>

namespace zado::ui::lobby {

// A tap on a leaderboard row: the row's position in the board list, -1 until set. The row list
// and the screen each raise it by its type and keep the last one for their listeners to read.
class ClickPaimingListCellEvent {
public:
    static inline const std::string TYPE = "ClickPaimingListCellEvent";

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = -1;
};

}  // namespace zado::ui::lobby
