#include "platform/app/TerminationSignals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Written by the signal handler, which may do nothing but async-signal-safe calls.
volatile sig_atomic_t gSignalFd = -1;

extern "C" void noteSignal(int) {
    const int savedErrno = errno;
    const uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(gSignalFd, &one, sizeof one);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd_ < 0) {
        throw std::runtime_error(std::string("eventfd failed: ") + std::strerror(errno));
    }
    gSignalFd = fd_;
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
    gSignalFd = -1;
    ::close(fd_);
}

void TerminationSignals::restoreActions() {
    if (installed_) {
        ::sigaction(SIGINT, &previousInterrupt_, nullptr);
        ::sigaction(SIGTERM, &previousTerminate_, nullptr);
        installed_ = false;
    }
}

Subscription TerminationSignals::onSignal(EventLoop& loop, std::function<void()> handler) {
    return loop.watchFd(fd_, POLLIN, [this, handler = std::move(handler)](short) {
        uint64_t count = 0;
        if (::read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) {
            return;
        }
        restoreActions();
        handler();
    });
}

}  // namespace platform
