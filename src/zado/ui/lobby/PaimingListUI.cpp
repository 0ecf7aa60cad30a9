/*
 * Shows a ranked list through reusable cells and reports taps on them. showList detaches the old
 * rows, then fills and attaches one cell per entry; rowCount_ tells how much of the pool is on
 * view.
 */
#include "zado/ui/lobby/PaimingListUI.h"

#include <string>

namespace zado::ui::lobby {

void PaimingListUI::showList(const PaiMingRanking::PaiHangList& paiMingList) {
    // This must precede the change of rowCount_, since clearList detaches as many cells as the old
    // count says.
    clearList();
    rowCount_ = static_cast<int>(paiMingList.size());
    for (int i = 0; i < rowCount_; ++i) {
        const entity::UserEntity& row = paiMingList[i];
        const std::shared_ptr<PaimingListCellUI> cell = cellAt(i);
        cell->setText(i, std::to_string(row.getPaiMing()), row.getUsername(),
                      std::to_string(row.getScore()), std::to_string(row.getWin()),
                      std::to_string(row.getLose()));
        addChild(cell);
    }
}

void PaimingListUI::clearList() {
    // Without this a pooled cell would carry its highlight into the next list.
    removeHighlight();
    for (int i = 0; i < rowCount_; ++i) {
        removeChild(pool_[i].get());
    }
    rowCount_ = 0;
}

void PaimingListUI::clickPaimingListCellUI(int index) {
    if (index < 0 || index >= rowCount_) {
        return;
    }
    removeHighlight();
    highlighted_ = index;
    pool_[index]->addBG();
}

void PaimingListUI::tapRow(int index) {
    clickPaimingListCellUI(index);
    // The position is stored before the dispatch because listeners read it from clickEvent().
    clickEvent_.setIndex(index);
    dispatchEvent(ClickPaimingListCellEvent::TYPE);
}

std::shared_ptr<PaimingListCellUI> PaimingListUI::cellAt(int index) {
    // showList asks for positions from 0 upward, so a missing one is always the next to append and
    // the pool index equals the position.
    if (index < static_cast<int>(pool_.size())) {
        return pool_[index];
    }
    auto cell = std::make_shared<PaimingListCellUI>();
    // Position 3 lies at y = 156; a cell never moves afterwards.
    cell->setY(kRowSpacing * index);
    cell->setIndex(index);
    cellTaps_.push_back(cell->onTap([this, index] { tapRow(index); }));
    pool_.push_back(cell);
    return cell;
}

void PaimingListUI::removeHighlight() {
    if (highlighted_ >= 0) {
        pool_[highlighted_]->removeBG();
        highlighted_ = -1;
    }
}

}  // namespace zado::ui::lobby
