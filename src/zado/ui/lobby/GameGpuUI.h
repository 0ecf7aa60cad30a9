#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "zado/ui/lobby/GameLobbyGpuUI.h"
#include "zado/ui/lobby/GameLogicGpuUI.h"

namespace zado::ui::lobby {

// The GPU view holder shared by the lobby and the table: the lobby's table list or the table's
// view, one at a time, and a transparent full-screen blocker. While a classic dialog lies over
// the lobby, the blocker catches the touches that the GPU layer would otherwise take on its own
// path; a view shown after it lies above it and stays touchable.
class GameGpuUI : public platform::Sprite {
public:
    static constexpr double kIpadLobbyScale = 0.94;

    GameGpuUI();
    std::string className() const override { return "GameGpuUI"; }

    // Puts the blocker on top of the GPU views (once, however often asked).
    void addShape();
    void removeShape();
    bool hasShape() const { return blocker_->parent() == this; }

    // Each shows its view on top in place of the other.
    void showGameLobbyGpuUI();
    void removeGameLobbyGpuUI();
    void showGameLogicGpuUI();
    void removeGameLogicGpuUI();

    const std::shared_ptr<GameLobbyTableInfoRealListUI>& getGameLobbyTableInfoRealListUI() const {
        return lobbyView_->tableModel();
    }
    const std::shared_ptr<GameChatGpuPane>& getGameChatPane() const {
        return logicView_->getGameChatPane();
    }
    const std::shared_ptr<GameLobbyGpuUI>& gameLobbyGpuUI() const { return lobbyView_; }
    const std::shared_ptr<GameLogicGpuUI>& gameLogicGpuUI() const { return logicView_; }

private:
    std::shared_ptr<GameLobbyGpuUI> lobbyView_;
    std::shared_ptr<GameLogicGpuUI> logicView_;
    std::shared_ptr<platform::Shape> blocker_;
};

}  // namespace zado::ui::lobby
