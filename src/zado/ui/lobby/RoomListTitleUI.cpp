/*
 * Builds a column title from a caption picture and shows at most one sort mark beside it. The
 * three public show methods go through showMark, which keeps the sort flag, the symbol name and
 * the displayed mark in step. Nothing here orders a list.
 */
#include "zado/ui/lobby/RoomListTitleUI.h"

#include <array>

#include "platform/art/ArtLibrary.h"

namespace zado::ui::lobby {
namespace {

constexpr std::array<const char*, 4> kTitleSymbols{"RoomLstTitleFjmcPic", "RoomLstTitleRsPic",
                                                   "RoomLstTitleYxjcPic", "RoomLstTitleJrdjPic"};
constexpr int kPeopleTitle = 1;
// The people caption is short, so its mark sits closer.
constexpr double kMarkX = 117;
constexpr double kShortMarkX = 67;
constexpr double kMarkY = 8;

}  // namespace

RoomListTitleUI::RoomListTitleUI(int index) : markX_(index == kPeopleTitle ? kShortMarkX : kMarkX) {
    // An index outside 0 to 3 falls back to caption 0, so -1 or 7 shows the first symbol instead
    // of reading past the array.
    const std::size_t symbol = index >= 0 && index < static_cast<int>(kTitleSymbols.size())
                                   ? static_cast<std::size_t>(index)
                                   : 0;
    auto title = platform::ArtLibrary::create(kTitleSymbols[symbol]);
    title->setMouseEnabled(false);
    addChild(title);
    setMouseChildren(false);
    setButtonMode(true);
}

void RoomListTitleUI::showRoomLstTitleAscPic() {
    showMark("RoomLstTitleAscPic", kAscending);
}

void RoomListTitleUI::showRoomLstTitleDescPic() {
    showMark("RoomLstTitleDescPic", kDescending);
}

void RoomListTitleUI::showRoomLstTitleNoSortPic() {
    showMark("RoomLstTitleNoSortPic", kNoSort);
}

void RoomListTitleUI::showMark(const std::string& symbol, int sortFlg) {
    sortFlg_ = sortFlg;
    if (markSymbol_ == symbol) {
        return;
    }
    if (mark_) {
        // The old mark is found by its pointer, so it has to leave before mark_ is replaced.
        removeChild(mark_.get());
    }
    mark_ = platform::ArtLibrary::create(symbol);
    mark_->setPosition(markX_, kMarkY);
    addChild(mark_);
    markSymbol_ = symbol;
}

}  // namespace zado::ui::lobby
