/*
 * Keeps a column of option rows and the number of the chosen one. Rows are collected with
 * addContent, and showAllRadioBtn then places them and chooses the first; a later tap runs
 * choseOneRadioBtn, which updates the marks of all rows.
 */
#include "zado/ui/shop/RadioBtnUtil.h"

namespace zado::ui::shop {

RadioBtnUtil::RadioBtnUtil() {
    setName("RadioBtnUtil");
}

void RadioBtnUtil::clearRadioBtn() {
    // The callbacks go before the rows, because each holds a raw pointer to its row.
    taps_.clear();
    for (const auto& row : rows_) {
        if (row->parent() == this) {
            removeChild(row.get());
        }
    }
    rows_.clear();
}

void RadioBtnUtil::addContent(int choseIndex, std::string_view text) {
    // The count before the push is the new row's index, so the first row gets 0.
    auto row = std::make_shared<RadioBtnCell>(getAllRadioBtnCellList(), choseIndex);
    row->setContent(text);
    taps_.push_back(row->onTap([this, cell = row.get()] { choseOneRadioBtn(cell); }));
    rows_.push_back(std::move(row));
}

void RadioBtnUtil::showAllRadioBtn() {
    double y = 0;
    for (const auto& row : rows_) {
        row->setPosition(0, y);
        // Rows 32 high, for example, land at 0, 37 and 74.
        y += row->height() + kIntervalSpace;
        addChild(row);
    }
    choseOneRadioBtn();
}

void RadioBtnUtil::choseOneRadioBtn(const RadioBtnCell* tapped) {
    choseIndex_ = kNone;
    if (rows_.empty()) {
        return;
    }
    const RadioBtnCell& chosen = tapped ? *tapped : *rows_.front();
    choseIndex_ = chosen.getChoseIndex();
    for (const auto& row : rows_) {
        if (row.get() == &chosen) {
            row->showChose();
        } else {
            row->showNoChose();
        }
    }
}

}  // namespace zado::ui::shop
