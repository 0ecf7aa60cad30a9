/*
 * Keeps the lobby view and the table view in one container, where showing either detaches the
 * other first, and can lay an invisible full-screen shape over them.
 */
#include "zado/ui/lobby/GameGpuUI.h"

#include "common/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::lobby {

using util::ZadoGameConst;

GameGpuUI::GameGpuUI()
    : lobbyView_(std::make_shared<GameLobbyGpuUI>()),
      logicView_(std::make_shared<GameLogicGpuUI>()),
      blocker_(std::make_shared<platform::Shape>()) {
    // The test for a positive size also rules out a division by zero; a SIZE_X_IOS of 1.88 would
    // give 0.94 / 1.88 = 0.5.
    if (ZadoGameConst::SCREEN_TYPE == "ipad" && ZadoGameConst::SIZE_X_IOS > 0) {
        lobbyView_->setScaleX(kIpadLobbyScale / ZadoGameConst::SIZE_X_IOS);
    }
    blocker_->setName("gpuTouchBlocker");
    blocker_->graphics().beginFill(0x000000, 1);
    blocker_->graphics().drawRect(0, 0, common::util::ApplicationConst::SCREEN_WIDTH,
                                  common::util::ApplicationConst::SCREEN_HEIGHT);
    blocker_->graphics().endFill();
    blocker_->setAlpha(0);
}

// No flag is kept for this: hasShape() reads the blocker's parent, so adding and removing it is
// the whole state.
void GameGpuUI::addShape() {
    addChild(blocker_);
}

void GameGpuUI::removeShape() {
    removeChild(blocker_.get());
}

void GameGpuUI::showGameLobbyGpuUI() {
    removeChild(logicView_.get());
    addChild(lobbyView_);
}

void GameGpuUI::removeGameLobbyGpuUI() {
    removeChild(lobbyView_.get());
}

void GameGpuUI::showGameLogicGpuUI() {
    removeChild(lobbyView_.get());
    addChild(logicView_);
}

void GameGpuUI::removeGameLogicGpuUI() {
    removeChild(logicView_.get());
}

}  // namespace zado::ui::lobby
