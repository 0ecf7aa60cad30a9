#pragma once

#include <cstdint>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace zado::main {

// Puts the lobby's GPU touch blocker on or takes it off. A request waits 10 ms, a new request
// replaces a pending one, and a direct call cancels it. Nothing happens before the lobby has
// made its GPU view holder.
class GpuTouchBlocker {
public:
    static constexpr int64_t kDelayMs = 10;

    explicit GpuTouchBlocker(platform::EventLoop& loop) : loop_(loop) {}
    GpuTouchBlocker(const GpuTouchBlocker&) = delete;
    GpuTouchBlocker& operator=(const GpuTouchBlocker&) = delete;

    // 0 puts the blocker on, any other flag takes it off, each after kDelayMs.
    void showOrRemoveShap(int flag);
    void showGpuShap();
    void removeGpuShap();

private:
    platform::EventLoop& loop_;
    platform::Subscription intervalId_;
};

}  // namespace zado::main
