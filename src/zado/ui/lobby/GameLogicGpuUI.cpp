/*
 * Creates the table's chat pane and adds it as a child.
 */
#include "zado/ui/lobby/GameLogicGpuUI.h"

namespace zado::ui::lobby {

GameLogicGpuUI::GameLogicGpuUI() : chatPane_(std::make_shared<GameChatGpuPane>()) {
    setName("gameLogicGpuUI");
    addChild(chatPane_);
}

}  // namespace zado::ui::lobby
