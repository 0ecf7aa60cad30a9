#pragma once

#include <cstdint>

#include "platform/loop/Subscription.h"

namespace zado::main {

// Puts the lobby's GPU touch blocker on or takes it off. A request waits 10 ms, a new request
// replaces a pending one, and a direct call cancels it. Nothing happens before the lobby has
// made its GPU view holder.
class GpuTouchBlocker {
public:
    static constexpr int64_t kDelayMs = 10;

    // 0 puts the blocker on, any other flag takes it off, each after kDelayMs.
    void showOrRemoveShap(int flag);
    void showGpuShap();
    void removeGpuShap();

private:
    platform::Subscription intervalId_;
};

}  // namespace zado::main
