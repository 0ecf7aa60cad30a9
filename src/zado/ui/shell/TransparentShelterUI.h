#pragma once

#include "platform/display/Sprite.h"

namespace zado::ui::shell {

// The modal backdrop behind dialogs, overlays and panels: a black full-screen rectangle at
// alpha 0.7 that takes every touch falling on it, whatever its alpha, so nothing beneath it
// in the same tree is reached. Resized, it serves as a plain rectangle for masks and hit
// areas.
class TransparentShelterUI : public platform::Sprite {
public:
    static constexpr double kAlpha = 0.7;

    TransparentShelterUI();
    std::string className() const override { return "TransparentShelterUI"; }

    // Clears the drawing and draws one black rectangle (0, 0, width, height); the alpha stays.
    void setSize(double width, double height);
};

}  // namespace zado::ui::shell
