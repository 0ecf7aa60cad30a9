/*
 * Builds both pictures of each tab once, then shows a choice by emptying the row and adding one
 * picture per tab.
 */
#include "zado/ui/tablechat/PictureTabRow.h"

namespace zado::ui::tablechat {

PictureTabRow::PictureTabRow(const std::vector<Symbols>& symbols, double gap, OnPick onPick) {
    double x = 0;
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        const BadgedTabBar::Tab& made = tabs_.emplace_back(
            BadgedTabBar::tabOf(symbols[index].plain, symbols[index].selected, x));
        made.picture->setMouseEnabled(false);
        taps_.push_back(made.button->onTap([onPick, index] { onPick(index); }));
        x += made.button->width() + gap;
    }
}

void PictureTabRow::select(std::size_t tab, std::size_t count) {
    clear();
    // With four tabs counted, select(4, 4) matches no index, so four plain buttons appear and none
    // is chosen.
    for (std::size_t index = 0; index < count && index < tabs_.size(); ++index) {
        addChild(index == tab ? tabs_[index].picture : tabs_[index].button);
    }
}

}  // namespace zado::ui::tablechat
