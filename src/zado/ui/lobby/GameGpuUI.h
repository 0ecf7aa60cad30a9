#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zado::ui::lobby {

// The GPU view holder shared by the lobby and the table. While a classic dialog lies over the
// lobby, its transparent full-screen shape catches the touches that the GPU layer would
// otherwise take on its own path.
class GameGpuUI : public platform::Sprite {
public:
    GameGpuUI();
    std::string className() const override { return "GameGpuUI"; }

    // Puts the blocker on top of the GPU views.
    void addShape();
    void removeShape();
    bool hasShape() const { return blocker_->parent() == this; }

private:
    std::shared_ptr<platform::Shape> blocker_;
};

}  // namespace zado::ui::lobby
