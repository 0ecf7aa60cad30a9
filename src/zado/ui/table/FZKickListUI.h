#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/table/FZKickCellUI.h"

namespace zado::ui::table {

// The kick dialog's candidates: seated players first, in the order handed in, then the
// spectators, one row each, with one selection. Rows are made on demand and kept for reuse.
class FZKickListUI : public platform::Sprite {
public:
    static constexpr double kRowX = 7;
    static constexpr double kRowPitch = 90;
    static constexpr const char* kSpectatorLabel = "旁观";

    std::string className() const override { return "FZKickListUI"; }

    // Seated entries ("family,name,seat label") and the spectator text; shown at the next show.
    void setFZKickList(const std::vector<std::string>& dataList, const std::string& panGuanName);
    // Rebuilds the rows from the stored inputs and clears the selection.
    void show();
    const std::string& getSelectName() const { return selectName_; }
    const std::vector<std::string>& showDataList() const { return showDataList_; }
    std::size_t shownRowCount() const;
    // Rows ever made, shown or not.
    const std::vector<std::shared_ptr<FZKickCellUI>>& rows() const { return cellUIList_; }

private:
    void appendSpectators();
    void select(FZKickCellUI& row);

    std::optional<std::vector<std::string>> dataList_;
    std::string panGuanName_;
    std::vector<std::string> showDataList_;
    std::vector<std::shared_ptr<FZKickCellUI>> cellUIList_;
    std::vector<platform::Subscription> rowTaps_;
    int index_ = -1;
    std::string selectName_;
};

}  // namespace zado::ui::table
