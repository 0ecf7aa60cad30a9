#pragma once

#include <functional>

#include "platform/app/KeepAwakeControl.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

// The application object: activate and deactivate as the client comes to the front or goes
// to the background, exiting once before it ends, the device's idle mode, and quitting.
// Backends report activation; game code listens and sets the idle mode.
class Lifecycle {
public:
    // keepAwake may be nullptr where the device has no idle mode to control (headless).
    Lifecycle(EventLoop& loop, KeepAwakeControl* keepAwake);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    Subscription onActivate(std::function<void()> handler) {
        return activate_.connect(std::move(handler));
    }
    Subscription onDeactivate(std::function<void()> handler) {
        return deactivate_.connect(std::move(handler));
    }
    Subscription onExiting(std::function<void()> handler) {
        return exiting_.connect(std::move(handler));
    }

    // Called by backends; each raises its event only when the state changes.
    void activate();
    void deactivate();
    bool active() const { return active_; }

    void setKeepAwake(bool keepAwake);
    bool keepAwake() const { return keepAwake_; }

    // Raises exiting (once), then ends the event loop. Safe to call again, also from an
    // exiting handler.
    void quit();
    bool exiting() const { return exitingRaised_; }

private:
    EventLoop& loop_;
    KeepAwakeControl* keepAwakeControl_;
    bool active_ = false;
    bool keepAwake_ = false;
    bool exitingRaised_ = false;
    Signal<> activate_;
    Signal<> deactivate_;
    Signal<> exiting_;
};

}  // namespace platform
