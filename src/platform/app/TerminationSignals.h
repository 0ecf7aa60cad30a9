#pragma once

#include <signal.h>

#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/WakeFd.h"

namespace platform {

// Turns SIGINT and SIGTERM into a call on the event loop, so that Ctrl+C or a service
// manager ends the client through its normal quit (exiting raised, stores closed). After the
// first signal the default actions are back, so a second one ends a client that hangs.
// Signal masks stay untouched: programs the client starts (the browser) inherit none.
// One instance at a time.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    Subscription onSignal(EventLoop& loop, std::function<void()> handler);

private:
    void restoreActions();

    WakeFd wake_;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
    bool installed_ = false;
};

}  // namespace platform
