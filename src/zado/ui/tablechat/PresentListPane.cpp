/*
 * Keeps two lists of cells: cellUIList_ holds those built for the newest gifts, nowUIList_ those
 * being shown. initPresentUIList fills the first and showCellUIContent copies it to the second,
 * which highlighting, lookups and taps go by. removeAllCellUI must run between two sets, or the
 * earlier cells lose their place in nowUIList_ while still on the pane.
 */
#include "zado/ui/tablechat/PresentListPane.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kCellLeft = 4;
constexpr double kCellTop = 3;
constexpr double kColumnStep = 295;
constexpr double kRowStep = 115;
constexpr std::size_t kColumns = 2;

}  // namespace

PresentListPane::PresentListPane(std::string key, platform::EventLoop& loop) : loop_(loop) {
    setName("presentListPane_" + key);
}

void PresentListPane::initPresentUIList(const std::vector<entity::PresentItemsEntity>& presents) {
    selection_ = entity::PresentItemsEntity();
    cellUIList_.clear();
    taps_.clear();
    for (std::size_t index = 0; index < presents.size(); ++index) {
        auto cell = std::make_shared<PresentItemUI>(static_cast<int>(index), loop_);
        // Cell 3 is in column 1 of row 1: x = 4 + 295 = 299, y = 3 + 115 = 118.
        cell->setPosition(kCellLeft + kColumnStep * static_cast<double>(index % kColumns),
                          kCellTop + kRowStep * static_cast<double>(index / kColumns));
        addChild(cell);
        taps_.push_back(cell->onTap([this, index] { pick(index); }));
        cellUIList_.push_back(std::move(cell));
    }
}

void PresentListPane::showCellUIContent(const std::string& cdnUrl,
                                        const std::vector<entity::PresentItemsEntity>& presents) {
    // The shorter of the two lists sets the end, so a differing gift count reads past neither.
    for (std::size_t index = 0; index < cellUIList_.size() && index < presents.size(); ++index) {
        cellUIList_[index]->showCellUIContent(static_cast<int>(index), cdnUrl, presents[index]);
    }
    nowUIList_ = cellUIList_;
}

void PresentListPane::removeAllCellUI() {
    for (const auto& cell : nowUIList_) {
        shell::DialogParts::detach(*cell);
    }
    nowUIList_.clear();
}

bool PresentListPane::showSelectPresentPic(std::size_t index) {
    // Every shown cell loses its highlight first, so an index beyond them leaves none.
    for (const auto& cell : nowUIList_) {
        cell->removeSelectPresentPic();
    }
    if (index >= nowUIList_.size()) {
        return false;
    }
    nowUIList_[index]->showSelectPresentPic();
    return true;
}

const entity::PresentItemsEntity* PresentListPane::presentAt(std::size_t index) const {
    return index < nowUIList_.size() ? &nowUIList_[index]->present() : nullptr;
}

void PresentListPane::pick(std::size_t index) {
    // A tap can reach a cell that was built but not yet shown; it is ignored.
    if (index >= nowUIList_.size()) {
        return;
    }
    clickIndex_ = index;
    showSelectPresentPic(index);
    selection_ = nowUIList_[index]->present();
    // Raised last, because the form reads the index and selection while handling it.
    dispatchEvent(kClickBtnP);
}

}  // namespace zado::ui::tablechat
