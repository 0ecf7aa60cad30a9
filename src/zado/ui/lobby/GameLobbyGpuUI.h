#pragma once

#include <memory>
#include <vector>

#include "platform/display/GpuListOf.h"
#include "platform/display/Sprite.h"
#include "platform/display/TiledBitmap.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"
#include "zado/ui/lobby/RowTapGesture.h"

namespace zado::ui::lobby {

class TableItemRenderer;

// The lobby's table list on the GPU layer: the list background, the scrolling list of table
// rows with its scroll bar, and the table model it shows. A new ordering of the model gives
// the list a new collection; a changed row redraws that row only; a tap on a row goes to the
// model.
class GameLobbyGpuUI : public platform::Sprite {
public:
    using TableList = platform::GpuListOf<GameLobbyTableInfoRealListUI::Row>;
    static constexpr double kListX = 30;
    static constexpr double kListY = 260;
    static constexpr double kListWidth = 670;
    static constexpr double kListHeight = 740;
    // Where the stretched middle of the scroll thumb's picture lies.
    static constexpr double kThumbMiddleTop = 5;
    static constexpr double kThumbMiddleLength = 15;

    explicit GameLobbyGpuUI(std::shared_ptr<GameLobbyTableInfoRealListUI> model =
                                std::make_shared<GameLobbyTableInfoRealListUI>());
    std::string className() const override { return "GameLobbyGpuUI"; }

    const std::shared_ptr<GameLobbyTableInfoRealListUI>& tableModel() const { return model_; }
    const std::shared_ptr<TableList>& tableList() const { return list_; }

private:
    std::shared_ptr<platform::GpuListRow> makeRow();
    void onRowTouch(platform::TouchEvent& event, const std::weak_ptr<TableItemRenderer>& row);
    void showUpdatedRow();

    std::shared_ptr<platform::TiledBitmap> background_;
    std::shared_ptr<GameLobbyTableInfoRealListUI> model_;
    std::shared_ptr<TableList> list_;
    RowTapGesture tapGesture_;
    platform::Subscription listReset_;
    platform::Subscription rowUpdated_;
    std::vector<platform::Subscription> rowTouches_;
};

}  // namespace zado::ui::lobby
