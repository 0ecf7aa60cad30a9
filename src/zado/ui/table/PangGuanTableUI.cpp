/*
 * Turns the stored names into rows, reusing those already there and adding or removing only at the
 * end.
 */
#include "zado/ui/table/PangGuanTableUI.h"

#include "zado/util/TextParts.h"

namespace zado::ui::table {

void PangGuanTableUI::initSelInfo() {
    if (!pangGuanZheList_ || pangGuanZheList_->empty()) {
        removeChildren();
        rows_.clear();
        return;
    }
    const util::TextParts names(*pangGuanZheList_, ',');
    while (rows_.size() > names.size()) {
        removeChild(rows_.back().get());
        rows_.pop_back();
    }
    while (rows_.size() < names.size()) {
        auto row = std::make_shared<tablechat::ViewPresentAccepterCellUI>();
        row->setName("nameRow" + std::to_string(rows_.size()));
        // The size before the push is the new row's index, so rows stand at y 0, 100, 200.
        row->setPosition(kRowX, kRowPitch * static_cast<double>(rows_.size()));
        row->setMouseEnabled(false);
        row->setMouseChildren(false);
        rows_.push_back(addChild(row));
    }
    // Reused rows still hold old names, so all are refilled: "a,b,c" followed by "d,e" drops the
    // third row and renames two.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->showViewAccepterCellBGPic();
        rows_[i]->setPlayerNumberAndName("", std::string(names.at(i)));
    }
}

}  // namespace zado::ui::table
