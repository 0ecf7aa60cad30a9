#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "zado/ui/lobby/GameLobbyGpuUI.h"
#include "zado/ui/lobby/GameLogicGpuUI.h"
#include "zado/ui/lobby/GpuViewHolder.h"

namespace zado::ui::lobby {

// The GPU view holder shared by the lobby and the table. While a classic dialog lies over the
// lobby, the blocker catches the touches that the GPU layer would otherwise take on its own path.
class GameGpuUI final : public GpuViewHolder {
public:
    static constexpr double kIpadLobbyScale = 0.94;

    GameGpuUI();
    std::string className() const override { return "GameGpuUI"; }

    void addShape() override;
    void removeShape() override;
    bool hasShape() const override { return blocker_->parent() == this; }

    void showGameLobbyGpuUI() override;
    void removeGameLobbyGpuUI();
    void showGameLogicGpuUI() override;
    void removeGameLogicGpuUI();

    void setVariant(const util::TableVariant::Traits& variant) override {
        lobbyView_->tableModel()->setVariant(variant);
    }

    const std::shared_ptr<GameLobbyTableInfoRealListUI>& getGameLobbyTableInfoRealListUI()
        const override {
        return lobbyView_->tableModel();
    }
    const std::shared_ptr<GameChatGpuPane>& getGameChatPane() const override {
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
