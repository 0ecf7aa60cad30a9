/*
 * Joins five category panes to one scroll box and keeps a single selection for them. Showing a
 * category takes the old cells off, fills the pane's new ones and then selects at the kept index.
 * initPresentCellUIList has to run before showPresentListContent, which fills cells but builds
 * none.
 */
#include "zado/ui/tablechat/PresentItemForm.h"

#include <algorithm>

#include "zado/util/NumberText.h"

namespace zado::ui::tablechat {

PresentItemForm::PresentItemForm(platform::EventLoop& loop)
    : scrollBox_(std::make_shared<shell::ScrollBarTool>(nullptr, nullptr, nullptr, nullptr,
                                                        kBoxWidth, kBoxHeight, loop)) {
    setName("presentItemForm");
    addChild(scrollBox_);
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        auto pane = std::make_shared<PresentListPane>(std::string(kKeys[index]), loop);
        // The raw pointer avoids a pane owning itself through its own listener; panes_ keeps the
        // pane alive.
        taps_.push_back(pane->addEventListener(kClickBtnP, [this, raw = pane.get()] {
            // Index and selection are set before the event goes on, so a listener reading
            // selection() gets the tapped gift.
            clickIndex_ = raw->getClickIndex();
            select(&raw->selection());
            dispatchEvent(kClickBtnP);
        }));
        panes_[index] = std::move(pane);
    }
    shown_ = panes_[0];
}

// A key's place in kKeys is its pane's place: "funny" is at 2 and gives panes_[2].
const std::shared_ptr<PresentListPane>* PresentItemForm::paneOf(std::string_view key) const {
    const auto at = std::find(kKeys.begin(), kKeys.end(), key);
    return at == kKeys.end() ? nullptr : &panes_[static_cast<std::size_t>(at - kKeys.begin())];
}

const PresentListPane* PresentItemForm::pane(std::string_view key) const {
    const auto* pane = paneOf(key);
    return pane == nullptr ? nullptr : pane->get();
}

void PresentItemForm::initPresentCellUIList(
    std::string_view key, const std::vector<entity::PresentItemsEntity>& presents) {
    if (const auto* pane = paneOf(key)) {
        (*pane)->initPresentUIList(presents);
    }
}

void PresentItemForm::showPresentListContent(
    const std::string& cdnUrl, const std::vector<entity::PresentItemsEntity>& presents,
    std::string_view key) {
    removeAllCellUI();
    const auto* pane = paneOf(key);
    if (pane == nullptr) {
        return;
    }
    shown_ = *pane;
    shown_->showCellUIContent(cdnUrl, presents);
    scrollBox_->setPosition(0.0);
    scrollBox_->setCartBody(*pane);
    // Selecting comes after filling, as the pane looks the index up among its shown cells.
    showPresentMaskByTypeAndIndex(key, clickIndex_);
}

void PresentItemForm::showPresentMaskByTypeAndIndex(std::string_view key, std::size_t index) {
    if (const auto* pane = paneOf(key)) {
        // With three gifts, index 5 highlights nothing and leaves a blank selection.
        select((*pane)->showSelectPresentPic(index) ? (*pane)->presentAt(index) : nullptr);
    }
}

void PresentItemForm::select(const entity::PresentItemsEntity* present) {
    // A copy, so the selection outlives the cell it came from.
    selection_ = present == nullptr ? entity::PresentItemsEntity() : *present;
    selection_.setPrice(util::NumberText::toInt32(selection_.getPrice()));
    selection_.setAddMoney(util::NumberText::toInt32(selection_.getAddMoney()));
}

void PresentItemForm::removeAllCellUI() {
    for (const auto& pane : panes_) {
        pane->removeAllCellUI();
    }
}

}  // namespace zado::ui::tablechat
