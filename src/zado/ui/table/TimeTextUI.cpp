/*
 * Lays five glyph cells side by side, 25 apart, and hands each one character, with the separator
 * fixed in the middle.
 */
#include "zado/ui/table/TimeTextUI.h"

namespace zado::ui::table {
namespace {

std::string characterAt(const std::string& text, std::size_t i) {
    return i < text.size() ? text.substr(i, 1) : std::string();
}

}  // namespace

TimeTextUI::TimeTextUI() {
    for (int i = 0; i < kCellCount; ++i) {
        cells_[i] = std::make_shared<TimeNumUI>();
        cells_[i]->setX(i * TimeNumUI::kWidth);
        addChild(cells_[i]);
    }
}

// Minutes "05" fill cells 0 and 1; "5" would stand in cell 0 and leave cell 1 empty.
void TimeTextUI::setTimeText(const std::string& minutes, const std::string& seconds) {
    cells_[0]->showTimerNum(characterAt(minutes, 0));
    cells_[1]->showTimerNum(characterAt(minutes, 1));
    cells_[2]->showTimerNum("-1");
    cells_[3]->showTimerNum(characterAt(seconds, 0));
    cells_[4]->showTimerNum(characterAt(seconds, 1));
}

}  // namespace zado::ui::table
