#include "platform/app/TerminationSignals.h"

#include <poll.h>

#include <atomic>

namespace platform {

namespace {

// Rung by the signal handler, which may do nothing but async-signal-safe calls.
// A lock-free atomic is one of the few things a handler may read.
std::atomic<const WakeFd*> gSignalWake = nullptr;
static_assert(std::atomic<const WakeFd*>::is_always_lock_free);

extern "C" void noteSignal(int) {
    if (const WakeFd* wake = gSignalWake.load()) {
        wake->ring();
    }
}

}  // namespace

TerminationSignals::TerminationSignals() {
    gSignalWake = &wake_;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previousInterrupt_);
    ::sigaction(SIGTERM, &action, &previousTerminate_);
    installed_ = true;
}

TerminationSignals::~TerminationSignals() {
    restoreActions();
    gSignalWake = nullptr;
}

void TerminationSignals::restoreActions() {
    if (installed_) {
        ::sigaction(SIGINT, &previousInterrupt_, nullptr);
        ::sigaction(SIGTERM, &previousTerminate_, nullptr);
        installed_ = false;
    }
}

Subscription TerminationSignals::onSignal(EventLoop& loop, std::function<void()> handler) {
    return loop.watchFd(wake_.fd(), POLLIN, [this, handler = std::move(handler)](short) {
        if (!wake_.drain()) {
            return;
        }
        restoreActions();
        handler();
    });
}

}  // namespace platform
