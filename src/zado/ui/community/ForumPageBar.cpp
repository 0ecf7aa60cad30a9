/*
 * Lays out one row of page controls and hands taps to the three callbacks it was built with; it
 * keeps no page number and turns no page itself.
 */
#include "zado/ui/community/ForumPageBar.h"

#include <utility>

#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {

ForumPageBar::ForumPageBar(const std::string& name, Actions actions)
    : actions_(std::move(actions)),
      goInput_(FamilyArt::inputText(name + "GoPage", 40, kGoDigits, false)) {
    setName(name);
    FamilyArt::button(
        *this, "PageUpBtnPic", 0, 0, [this] { actions_.pageUp(); }, taps_[0], 60, 22);
    // The shared counter is drawn for the 720-wide screens: half its size fits the bar.
    counter_->setWidth(120);
    counter_->setScale(0.5, 0.5);
    // Page up covers 0 to 60 and page down starts at 128, so the counter sits in the gap between
    // them.
    addChild(counter_)->setPosition(64, 0);
    FamilyArt::button(
        *this, "PageDownBtnPic", 128, 0, [this] { actions_.pageDown(); }, taps_[1], 60, 22);
    goInput_->setRestrict("0-9");
    addChild(goInput_)->setPosition(200, 2);
    FamilyArt::button(
        *this, "GoBtn", 246, 0, [this] { actions_.go(); }, taps_[2], 44, 22);
}

// Pages 2 and 7 show as 2/7; neither number is checked against the other.
void ForumPageBar::setPageCount(int currentPage, int maxPage) {
    counter_->setValue(std::to_string(currentPage) + "/" + std::to_string(maxPage));
}

}  // namespace zado::ui::community
