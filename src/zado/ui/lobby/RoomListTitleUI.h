#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::lobby {

// One column title of the hall's table list: the column's caption and, once the hall has
// ordered the list, a sort mark (none, ascending or descending). It looks like a button; the
// hall decides when a tap orders the list.
class RoomListTitleUI : public platform::Sprite {
public:
    static constexpr int kNoSort = -1;
    static constexpr int kAscending = 0;
    static constexpr int kDescending = 1;

    // 0 room name, 1 people, 2 progress, 3 entry grade.
    explicit RoomListTitleUI(int index);
    std::string className() const override { return "RoomListTitleUI"; }

    void showRoomLstTitleAscPic();
    void showRoomLstTitleDescPic();
    void showRoomLstTitleNoSortPic();
    // The mark shown: kNoSort, kAscending or kDescending (kNoSort before any mark).
    int getSortFlg() const { return sortFlg_; }
    // The art symbol of the mark shown, empty when none is.
    const std::string& markSymbol() const { return markSymbol_; }

private:
    void showMark(const std::string& symbol, int sortFlg);

    double markX_;
    int sortFlg_ = kNoSort;
    std::string markSymbol_;
    std::shared_ptr<platform::DisplayObject> mark_;
};

}  // namespace zado::ui::lobby
