#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace common::ui {

// The root of the game's views on the GPU layer. It shows one GPU view at a time, scaled by
// the host's factors.
class GpuPane : public platform::Sprite {
public:
    GpuPane();
    std::string className() const override { return "GpuPane"; }

    // Shows view in place of the one shown, scaled horizontally by GameScaleY and vertically
    // by GameScaleX (the crossing of the settings' names is theirs).
    void showGpuUI(std::shared_ptr<platform::DisplayObject> view);
    void clearGpuUI();
    const std::shared_ptr<platform::DisplayObject>& displayGpuUI() const { return displayGpuUI_; }

    // A transparent cover of the design screen.
    void addLobbyShape();
    void removeLobbyShape();

private:
    std::shared_ptr<platform::DisplayObject> displayGpuUI_;
    std::shared_ptr<platform::Shape> lobbyShape_;
};

}  // namespace common::ui
