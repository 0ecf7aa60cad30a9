#pragma once

#include "platform/display/DisplayRoot.h"

namespace platform {

// The root of the GPU layer: a second tree drawn beneath the stage's. It takes every touch
// on its own path, whatever stage view lies over the touched point, so the game shields it
// with views of its own.
class GpuRoot final : public DisplayRoot {
public:
    GpuRoot(double width, double height) : DisplayRoot(width, height) {}
    std::string className() const override { return "GpuRoot"; }
};

}  // namespace platform
