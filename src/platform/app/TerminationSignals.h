#pragma once

#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace platform {

// Turns SIGINT and SIGTERM into a call on the event loop, so that Ctrl+C or a service
// manager ends the client through its normal quit (exiting raised, stores closed). Must be
// made before any thread starts: the signals are blocked and read from a descriptor.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    Subscription onSignal(EventLoop& loop, std::function<void()> handler);

private:
    int fd_ = -1;
};

}  // namespace platform
