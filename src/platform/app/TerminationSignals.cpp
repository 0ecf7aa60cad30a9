#include "platform/app/TerminationSignals.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

sigset_t terminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    const sigset_t set = terminationSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) {
        throw std::runtime_error("cannot block the termination signals");
    }
    fd_ = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        throw std::runtime_error(std::string("signalfd failed: ") + std::strerror(errno));
    }
}

// The signals stay blocked: one that arrives while the client ends must not kill it halfway.
TerminationSignals::~TerminationSignals() {
    ::close(fd_);
}

Subscription TerminationSignals::onSignal(EventLoop& loop, std::function<void()> handler) {
    return loop.watchFd(fd_, POLLIN, [this, handler = std::move(handler)](short) {
        signalfd_siginfo info;
        bool received = false;
        while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            received = true;
        }
        if (received) {
            handler();
        }
    });
}

}  // namespace platform
