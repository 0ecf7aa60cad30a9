#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// Keeps a tap on a dialog off the GPU layer beneath it. The GPU layer takes every touch on its
// own path, whatever lies over it on the stage, so a dialog without a backdrop (the lobby's
// message dialog over the hall's table list) would pass its taps on to the GPU view under it.
// While the dialog is on the stage, an invisible shape over the dialog's area tops the GPU
// root; the layer around the dialog stays usable. The shape goes kDelayMs after the dialog
// leaves, once the tap that closed the dialog has passed the GPU layer as well.
class GpuTouchShield {
public:
    static constexpr int64_t kDelayMs = 10;

    GpuTouchShield(platform::DisplayObject& dialog, platform::EventLoop& loop);
    ~GpuTouchShield();
    GpuTouchShield(const GpuTouchShield&) = delete;
    GpuTouchShield& operator=(const GpuTouchShield&) = delete;

    // True while the shape lies on a GPU root.
    bool shields() const { return shape_->parent() != nullptr; }

private:
    void raise();
    void lowerLater();
    void lower();

    platform::DisplayObject& dialog_;
    platform::EventLoop& loop_;
    std::shared_ptr<platform::Shape> shape_ = std::make_shared<platform::Shape>();
    platform::Subscription added_;
    platform::Subscription removed_;
    platform::Subscription lowering_;
};

}  // namespace zado::ui::shell
