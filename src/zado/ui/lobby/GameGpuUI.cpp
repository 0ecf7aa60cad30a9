#include "zado/ui/lobby/GameGpuUI.h"

#include "common/util/ApplicationConst.h"

namespace zado::ui::lobby {

GameGpuUI::GameGpuUI() : blocker_(std::make_shared<platform::Shape>()) {
    blocker_->setName("gpuTouchBlocker");
    blocker_->graphics().beginFill(0x000000, 1);
    blocker_->graphics().drawRect(0, 0, common::util::ApplicationConst::SCREEN_WIDTH,
                                  common::util::ApplicationConst::SCREEN_HEIGHT);
    blocker_->graphics().endFill();
    blocker_->setAlpha(0);
}

void GameGpuUI::addShape() {
    addChild(blocker_);
}

void GameGpuUI::removeShape() {
    removeChild(blocker_.get());
}

}  // namespace zado::ui::lobby
