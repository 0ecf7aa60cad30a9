#include "zado/ui/tablechat/PresentItemForm.h"

#include <algorithm>

namespace zado::ui::tablechat {
namespace {

constexpr double kCellLeft = 4;
constexpr double kCellTop = 3;
constexpr double kColumnStep = 295;
constexpr double kRowStep = 115;
constexpr std::size_t kColumns = 2;

}  // namespace

PresentItemForm::PresentItemForm() {
    setName("presentItemForm");
}

void PresentItemForm::showPresentListContent(
    const std::vector<entity::PresentItemsEntity>& presents) {
    removeAllCellUI();
    const std::size_t count = std::min(presents.size(), kPageCells);
    for (std::size_t index = 0; index < count; ++index) {
        auto cell = std::make_shared<PresentItemUI>(static_cast<int>(index), presents[index]);
        cell->setPosition(kCellLeft + kColumnStep * static_cast<double>(index % kColumns),
                          kCellTop + kRowStep * static_cast<double>(index / kColumns));
        taps_.push_back(cell->onTap([this, index] { pick(index); }));
        addChild(cell);
        cells_.push_back(std::move(cell));
    }
    select(clickIndex_);
}

void PresentItemForm::removeAllCellUI() {
    taps_.clear();
    cells_.clear();
    removeChildren();
}

void PresentItemForm::select(std::size_t index) {
    for (const auto& cell : cells_) {
        cell->removeSelectPresentPic();
    }
    if (index >= cells_.size()) {
        selection_ = entity::PresentItemsEntity();
        return;
    }
    cells_[index]->showSelectPresentPic();
    selection_ = cells_[index]->present();
}

void PresentItemForm::pick(std::size_t index) {
    clickIndex_ = index;
    select(index);
    dispatchEvent(kClickBtnP);
}

}  // namespace zado::ui::tablechat
