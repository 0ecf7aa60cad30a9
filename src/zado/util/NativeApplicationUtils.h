#pragma once

#include "platform/app/Lifecycle.h"
#include "platform/loop/Subscription.h"

namespace zado::util {

// Keeps the device awake while the application is active: awake from creation and on every
// activation, normal in the background and after exiting.
class NativeApplicationUtils {
public:
    explicit NativeApplicationUtils(platform::Lifecycle& application);
    NativeApplicationUtils(const NativeApplicationUtils&) = delete;
    NativeApplicationUtils& operator=(const NativeApplicationUtils&) = delete;

private:
    void onExiting();

    platform::Lifecycle& application_;
    platform::Subscription activate_;
    platform::Subscription deactivate_;
    platform::Subscription exiting_;
};

}  // namespace zado::util
