/*
 * Keeps whether the application is active or exiting and emits a signal on each change. The state
 * is set before its signal, so a listener that calls back in finds the new state. After the first
 * quit(), activate() and deactivate() do nothing.
 */
#include "platform/app/Lifecycle.h"

namespace platform {

// The control may be null; then keepAwake_ is still kept, but no device is told.
Lifecycle::Lifecycle(EventLoop& loop, KeepAwakeControl* keepAwake)
    : loop_(loop), keepAwakeControl_(keepAwake) {
    if (keepAwakeControl_ != nullptr) {
        keepAwakeControl_->setKeepAwake(false);
    }
}

void Lifecycle::activate() {
    if (active_ || exitingRaised_) {
        return;
    }
    active_ = true;
    activate_.emit();
}

void Lifecycle::deactivate() {
    if (!active_ || exitingRaised_) {
        return;
    }
    active_ = false;
    deactivate_.emit();
}

void Lifecycle::setKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    if (keepAwakeControl_ != nullptr) {
        keepAwakeControl_->setKeepAwake(keepAwake);
    }
}

void Lifecycle::quit() {
    if (!exitingRaised_) {
        exitingRaised_ = true;
        exiting_.emit();
    }
    // Comes after the exiting signal, so its listeners run before the loop is told to stop. A
    // repeated quit() emits nothing but asks the loop again.
    loop_.quit();
}

}  // namespace platform
