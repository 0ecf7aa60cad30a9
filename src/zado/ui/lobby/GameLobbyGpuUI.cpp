/*
 * Builds the scrolling table list over its background and connects it to the table model in both
 * directions. Model events flow in: a reset replaces the list's whole collection, while an update
 * replaces a single item. Touches flow out: each row's listeners feed one shared tap gesture, and
 * a finished tap reaches the model as a table id.
 */
#include "zado/ui/lobby/GameLobbyGpuUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/display/ThreeSliceBitmap.h"
#include "platform/display/TiledBitmap.h"
#include "zado/ui/lobby/TableItemRenderer.h"

namespace zado::ui::lobby {

using platform::TouchType;

GameLobbyGpuUI::GameLobbyGpuUI(std::shared_ptr<GameLobbyTableInfoRealListUI> model)
    : background_(std::make_shared<platform::TiledBitmap>(
          platform::ArtLibrary::picture("LieBiaoBGPicBM"), platform::Stage::kDesignWidth,
          platform::Stage::kDesignHeight)),
      model_(std::move(model)),
      list_(std::make_shared<TableList>(kListWidth, kListHeight, [this] { return makeRow(); })) {
    setName("gameLobbyGpuUI");
    // The list's cloth repeats over the whole design screen beneath the hall, and takes no
    // touch of its own.
    background_->setMouseEnabled(false);
    addChild(background_);
    list_->setName("tableList");
    list_->setPosition(kListX, kListY);
    list_->setScrollBarThumb(std::make_shared<platform::ThreeSliceBitmap>(
        platform::ArtLibrary::picture("Bar2PicBM"), kThumbMiddleTop, kThumbMiddleLength));
    addChild(list_);
    listReset_ =
        model_->addEventListener(GameLobbyTableInfoRealListUI::RESET_SCROLL_CONTAINER_EVENT,
                                 [this] { list_->setItems(model_->getUIList()); });
    rowUpdated_ = model_->addEventListener(GameLobbyTableInfoRealListUI::UPDATE_TABLE_INFO_EVENT,
                                           [this] { showUpdatedRow(); });
}

std::shared_ptr<platform::GpuListRow> GameLobbyGpuUI::makeRow() {
    auto row = std::make_shared<TableItemRenderer>();
    // The listeners hold the row weakly, since a strong pointer captured by a row's own listener
    // could keep that row alive. Each row made adds three subscriptions to rowTouches_, so ten
    // rows leave thirty there.
    const std::weak_ptr<TableItemRenderer> weakRow = row;
    for (TouchType type : {TouchType::Begin, TouchType::Move, TouchType::End}) {
        rowTouches_.push_back(row->addTouchListener(
            type, [this, weakRow](platform::TouchEvent& event) { onRowTouch(event, weakRow); }));
    }
    return row;
}

void GameLobbyGpuUI::onRowTouch(platform::TouchEvent& event,
                                const std::weak_ptr<TableItemRenderer>& row) {
    // Until the model's variant is chosen, touches are dropped before they reach the gesture.
    if (!model_->variant().chosen) {
        return;
    }
    if (event.type == TouchType::Begin) {
        tapGesture_.begin(row);
    } else if (event.type == TouchType::Move) {
        tapGesture_.move(list_->isScrolling());
    } else if (event.type == TouchType::End) {
        // A null result from the gesture, or a row without table info, leaves info empty, and the
        // model then hears nothing.
        const auto tapped = std::dynamic_pointer_cast<const TableItemRenderer>(
            tapGesture_.end(event.rootPoint.x, event.rootPoint.y));
        if (const auto info = tapped ? tapped->getTableInfoObject() : std::nullopt) {
            model_->clickTableCellUI(info->tableId);
        }
    }
}

void GameLobbyGpuUI::showUpdatedRow() {
    const auto& row = model_->updatedRow();
    // The sign is tested before the cast because -1 as a size_t would turn into the largest
    // possible index.
    if (row && row->getCellIndex() >= 0) {
        list_->setItemAt(static_cast<std::size_t>(row->getCellIndex()), row);
    }
}

}  // namespace zado::ui::lobby
