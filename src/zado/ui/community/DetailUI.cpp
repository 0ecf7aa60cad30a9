/*
 * Lays out one pooled row view per family member and turns a tap on a row into an event. The index
 * and the point are stored before the event goes out, so a listener reads them back through the
 * getters.
 */
#include "zado/ui/community/DetailUI.h"

#include "platform/display/TouchEvent.h"
#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

void DetailUI::showTable(const std::vector<entity::ZadoFamilyMemberEntity>& list) {
    while (pool_.size() < list.size()) {
        pool_.push_back(std::make_shared<FamilyMemberCellUI>());
    }
    taps_.clear();
    // Walks the whole pool, not just the list: with five pooled rows and three members, rows 3 and
    // 4 are taken off and stay in the pool.
    for (std::size_t index = 0; index < pool_.size(); ++index) {
        const auto& row = pool_[index];
        if (row->parent() == this) {
            removeChild(row.get());
        }
        if (index >= list.size()) {
            continue;
        }
        row->showFamilyMember(list[index], static_cast<int>(index));
        row->setPosition(0, static_cast<double>(index) * FamilyMemberCellUI::kHeight);
        addChild(row);
        // The raw row pointer stays valid because pool_ owns the rows and never shrinks; a shared
        // pointer here would have the row's own listener keep the row alive.
        taps_.push_back(row->addTouchListener(
            platform::TouchType::Tap, [this, cell = row.get()](platform::TouchEvent& event) {
                tapRow(*cell, event.rootPoint);
            }));
    }
}

void DetailUI::tapRow(const FamilyMemberCellUI& row, platform::Point stagePoint) {
    choseIndex_ = row.getIndex();
    tapPoint_ = stagePoint;
    dispatchEvent(FamilyScreen::Events::kFamilyMember);
}

}  // namespace zado::ui::community
