#pragma once

#include <memory>

#include "common/ui/GpuPane.h"
#include "zado/util/StaticReset.h"

namespace common::util {

// The one root of the GPU layer, shared by the launcher and the game module; none until the
// layer has reported it.
class StaticGpuPaneContainer {
public:
    static inline std::shared_ptr<ui::GpuPane> Gpu_Pane;

    static void reset() { Gpu_Pane.reset(); }
};

// Back to the start-up state between tests.
inline const zado::util::StaticReset::Registration kGpuPaneReset{&StaticGpuPaneContainer::reset};

}  // namespace common::util
