/*
 * Wakes a poll() through an eventfd counter that is written to ring and read to drain.
 */
#include "platform/loop/WakeFd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

WakeFd::WakeFd() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) {
        throw std::runtime_error(std::string("eventfd failed: ") + std::strerror(errno));
    }
}

WakeFd::~WakeFd() {
    ::close(fd_);
}

void WakeFd::ring() const {
    // A signal handler may interrupt code that is about to read errno, so the write must not
    // change it.
    const int savedErrno = errno;
    const uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
    errno = savedErrno;
}

bool WakeFd::drain() const {
    uint64_t count = 0;
    // The read also zeroes the counter, so three rings give one true, then false.
    return ::read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
}

}  // namespace platform
