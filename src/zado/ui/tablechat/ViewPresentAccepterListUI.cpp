/*
 * Refills a fixed set of rows and turns a tap on one into a choice. Taps are bound to row
 * positions once, in the constructor, so a refill changes only what the rows hold, and pick reads
 * the seat and name from the row itself.
 */
#include "zado/ui/tablechat/ViewPresentAccepterListUI.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kRowX = 7;
constexpr double kRowStep = 90;

}  // namespace

ViewPresentAccepterListUI::ViewPresentAccepterListUI() {
    setName("viewPresentAccepterListUI");
    for (std::size_t index = 0; index < kRows; ++index) {
        rows_[index] = std::make_shared<ViewPresentAccepterCellUI>();
        rows_[index]->setPosition(kRowX, kRowStep * static_cast<double>(index));
        rowTaps_[index] = rows_[index]->onTap([this, index] { pick(index); });
    }
}

void ViewPresentAccepterListUI::showPlayerInfoList(const std::vector<std::string>& list) {
    removeChildren();
    for (std::size_t index = 0; index < list.size() && index < kRows; ++index) {
        const std::string& entry = list[index];
        const std::size_t comma = entry.find(',');
        auto& row = rows_[index];
        // The row may have lost its background since the last showing.
        row->showViewAccepterCellBGPic();
        // "3,a,b" gives "3" and "a,b". Without a comma, substr takes the whole entry as the number
        // and the name is empty, so pick refuses the row.
        row->setPlayerNumberAndName(entry.substr(0, comma),
                                    comma == std::string::npos ? "" : entry.substr(comma + 1));
        addChild(row);
    }
}

void ViewPresentAccepterListUI::initSelInfo() {
    selName_.clear();
    selNumber_.clear();
}

void ViewPresentAccepterListUI::pick(std::size_t index) {
    const ViewPresentAccepterCellUI& row = *rows_[index];
    if (row.getSelName().empty() || row.getSelNumber().empty()) {
        return;
    }
    // Copied before the event, since listeners read the choice through the getters.
    selName_ = row.getSelName();
    selNumber_ = row.getSelNumber();
    dispatchEvent(kClickViewPresentAccepterCellUI);
}

}  // namespace zado::ui::tablechat
