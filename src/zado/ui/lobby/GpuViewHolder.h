#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::lobby {

class GameChatGpuPane;
class GameLobbyTableInfoRealListUI;

// The GPU layer's view holder as the lobby and the table use it: the lobby's table list or the
// table's view, one at a time, and a transparent full-screen blocker. A view shown after the
// blocker lies above it and stays touchable.
class GpuViewHolder : public platform::Sprite {
public:
    // Puts the blocker on top of the GPU views (once, however often asked).
    virtual void addShape() = 0;
    virtual void removeShape() = 0;
    virtual bool hasShape() const = 0;

    // Each shows its view on top in place of the other.
    virtual void showGameLobbyGpuUI() = 0;
    virtual void showGameLogicGpuUI() = 0;

    // A room was chosen or forgotten: the lobby's table list follows its variant.
    virtual void setVariant(const util::TableVariant::Traits& variant) = 0;

    // The lobby's table list model and the table's room-chat pane.
    virtual const std::shared_ptr<GameLobbyTableInfoRealListUI>& getGameLobbyTableInfoRealListUI()
        const = 0;
    virtual const std::shared_ptr<GameChatGpuPane>& getGameChatPane() const = 0;
};

}  // namespace zado::ui::lobby
