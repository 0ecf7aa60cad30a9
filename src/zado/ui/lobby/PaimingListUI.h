#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/ClickPaimingListCellEvent.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/ui/lobby/PaimingListCellUI.h"

namespace zado::ui::lobby {

// The rows of a board. Cells are pooled by position: a position gets its cell the first time a
// list reaches it and keeps it, refilled whenever a list reaches it again; a cell beyond the
// list shown is only detached. A tap on a row moves the highlight to it and raises
// "ClickPaimingListCellEvent" with the row's position.
class PaimingListUI : public platform::Sprite {
public:
    static constexpr double kRowSpacing = 52;

    std::string className() const override { return "PaimingListUI"; }

    void showList(const PaiMingRanking::PaiHangList& paiMingList);
    // Detaches every row, keeping the pool.
    void clearList();
    // Moves the highlight to the row at that position; nothing for a position without a row.
    void clickPaimingListCellUI(int index);
    const ClickPaimingListCellEvent& clickEvent() const { return clickEvent_; }

    int rowCount() const { return rowCount_; }
    int highlighted() const { return highlighted_; }
    const std::vector<std::shared_ptr<PaimingListCellUI>>& pool() const { return pool_; }

private:
    std::shared_ptr<PaimingListCellUI> cellAt(int index);
    void removeHighlight();
    void tapRow(int index);

    std::vector<std::shared_ptr<PaimingListCellUI>> pool_;
    std::vector<platform::Subscription> cellTaps_;
    int rowCount_ = 0;
    int highlighted_ = -1;
    ClickPaimingListCellEvent clickEvent_;
};

}  // namespace zado::ui::lobby
