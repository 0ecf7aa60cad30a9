/*
 * Builds the rows of the kick list and tracks the one selected. setFZKickList only stores the
 * inputs; show merges them into showDataList_, fills one row per entry and puts those rows on the
 * stage. A tap then moves the selection, which the next show clears.
 */
#include "zado/ui/table/FZKickListUI.h"

#include <utility>

#include "zado/util/TextParts.h"

namespace zado::ui::table {
namespace {

std::string entryOf(std::string_view family, std::string_view name) {
    std::string entry(family);
    entry += ',';
    entry += name;
    entry += ',';
    entry += FZKickListUI::kSpectatorLabel;
    return entry;
}

}  // namespace

void FZKickListUI::setFZKickList(const std::vector<std::string>& dataList,
                                 const std::string& panGuanName) {
    // Set on every sit-down and leaving: the entries are written into the room of the last list.
    if (dataList_) {
        *dataList_ = dataList;
    } else {
        dataList_.emplace(dataList);
    }
    panGuanName_ = panGuanName;
}

void FZKickListUI::show() {
    // The selection is an index into the rows, and their contents may change here, so it cannot be
    // kept.
    index_ = -1;
    selectName_.clear();
    showDataList_.clear();
    if (dataList_) {
        showDataList_ = *dataList_;
    }
    appendSpectators();
    removeChildren();
    for (std::size_t i = 0; i < showDataList_.size(); ++i) {
        // Row i is made once and keeps its index, position and tap. The raw pointer in the tap
        // stays valid because cellUIList_ never drops a row.
        if (i == cellUIList_.size()) {
            auto row = std::make_shared<FZKickCellUI>(static_cast<int>(i));
            row->setPosition(kRowX, kRowPitch * static_cast<double>(i));
            FZKickCellUI* tapped = row.get();
            rowTaps_.push_back(row->onTap([this, tapped] { select(*tapped); }));
            cellUIList_.push_back(std::move(row));
        }
        const util::TextParts parts(showDataList_[i], ',');
        FZKickCellUI& row = *cellUIList_[i];
        row.setFZCellTextUI(std::string(parts.at(0)), std::string(parts.at(1)),
                            std::string(parts.at(2)));
        // A reused row may still have the selected look.
        row.showNormal();
        addChild(cellUIList_[i]);
    }
}

// Turns "names:families" into entries shaped like the seated ones, with family first.
// "ann,bob:Red" gives "Red,ann,旁观" and ",bob,旁观"; without a colon every family is empty.
void FZKickListUI::appendSpectators() {
    if (panGuanName_.empty()) {
        return;
    }
    const std::size_t colon = panGuanName_.find(':');
    const std::string_view all(panGuanName_);
    const util::TextParts names(all.substr(0, colon), ',');
    // A families part shorter than the names reads the missing nicknames as empty.
    const util::TextParts families(
        colon == std::string::npos ? std::string_view() : all.substr(colon + 1), ',');
    for (std::size_t i = 0; i < names.size(); ++i) {
        showDataList_.push_back(
            entryOf(colon == std::string::npos ? "" : families.at(i), names.at(i)));
    }
}

void FZKickListUI::select(FZKickCellUI& row) {
    // The old row is reset first, so tapping the selected row again leaves it selected.
    if (index_ >= 0 && static_cast<std::size_t>(index_) < cellUIList_.size()) {
        cellUIList_[static_cast<std::size_t>(index_)]->showNormal();
    }
    index_ = row.index();
    selectName_ = row.uname();
    row.showSelected();
}

std::size_t FZKickListUI::shownRowCount() const {
    return numChildren();
}

}  // namespace zado::ui::table
