#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "zado/ui/lobby/GameChatGpuPane.h"

namespace zado::ui::lobby {

// The table's view on the GPU layer: the holder of the table chat's scrolling text.
class GameLogicGpuUI : public platform::Sprite {
public:
    GameLogicGpuUI();
    std::string className() const override { return "GameLogicGpuUI"; }

    const std::shared_ptr<GameChatGpuPane>& getGameChatPane() const { return chatPane_; }

private:
    std::shared_ptr<GameChatGpuPane> chatPane_;
};

}  // namespace zado::ui::lobby
