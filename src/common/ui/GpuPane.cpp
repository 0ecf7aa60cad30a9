/*
 * Swaps the single GPU view under this root and adds or removes an invisible cover that is drawn
 * once and then reused.
 */
#include "common/ui/GpuPane.h"

#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace common::ui {

using zado::util::ApplicationConst;
using zado::util::ZadoGameConst;

GpuPane::GpuPane() : lobbyShape_(std::make_shared<platform::Shape>()) {
    // Alpha 0 keeps the fill unseen while the rectangle still gives the shape its area.
    lobbyShape_->graphics().beginFill(0x000000, 0);
    lobbyShape_->graphics().drawRect(0, 0, ZadoGameConst::SCREEN_USE_WIDTH,
                                     ZadoGameConst::SCREEN_USE_HEIGHT);
    lobbyShape_->graphics().endFill();
}

void GpuPane::showGpuUI(std::shared_ptr<platform::DisplayObject> view) {
    // Clearing comes before the null check, so passing nullptr just takes the current view away.
    clearGpuUI();
    if (view == nullptr) {
        return;
    }
    displayGpuUI_ = std::move(view);
    displayGpuUI_->setScale(ApplicationConst::GameScaleY, ApplicationConst::GameScaleX);
    addChild(displayGpuUI_);
}

void GpuPane::clearGpuUI() {
    // A view that has since moved to another parent is left where it is.
    if (displayGpuUI_ != nullptr && displayGpuUI_->parent() == this) {
        removeChild(displayGpuUI_.get());
        displayGpuUI_.reset();
    }
}

void GpuPane::addLobbyShape() {
    addChild(lobbyShape_);
}

void GpuPane::removeLobbyShape() {
    removeChild(lobbyShape_.get());
}

}  // namespace common::ui
