/*
 * Dials a host's addresses one after another on non-blocking sockets. A numeric host starts
 * dialling in the constructor; a name first goes to the background worker, and its answer comes
 * back through a shared Lookup that rings a descriptor. The caller polls whatever fd() currently
 * gives, and advance() moves from lookup to dialling, or from a failed address to the next, until
 * take() hands the socket over.
 */
#include "platform/voice/TcpDialer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/loop/WakeFd.h"

namespace platform {

namespace {

addrinfo hintsOf(int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    return hints;
}

// The addresses of a host, none when it has none.
std::shared_ptr<addrinfo> addressesOf(const std::string& host, const std::string& service,
                                      int flags) {
    const addrinfo hints = hintsOf(flags);
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        return nullptr;
    }
    // The deleter frees the whole list, so next_ may point into it only while addresses_ is held.
    return {found, &freeaddrinfo};
}

}  // namespace

// The answer of a lookup, handed from the loop thread to the dialling one.
struct TcpDialer::Lookup {
    WakeFd done;
    // Written before finished is set.
    std::shared_ptr<addrinfo> addresses;
    std::atomic<bool> finished{false};
};

TcpDialer::TcpDialer(const std::string& host, int port, BackgroundWorker& lookups) {
    const std::string service = std::to_string(port);
    // AI_NUMERICHOST makes getaddrinfo fail on a name instead of asking the network, so this call
    // does not wait.
    if (auto numeric = addressesOf(host, service, AI_NUMERICHOST)) {
        addresses_ = std::move(numeric);
        next_ = addresses_.get();
        progress_ = start();
        return;
    }
    // The resolver may wait on the network for as long as it likes: nobody waits for it.
    lookup_ = std::make_shared<Lookup>();
    try {
        // The job captures the Lookup and copies of the strings, not this dialer, which may be
        // gone before the answer comes.
        lookupJob_ = lookups.run(
            [lookup = lookup_, host, service](std::stop_token) -> BackgroundWorker::Completion {
                return [lookup, found = addressesOf(host, service, 0)] {
                    lookup->addresses = found;
                    // Release order makes the addresses visible to the thread that sees the flag
                    // set; ringing comes last so that the woken thread finds it set.
                    lookup->finished.store(true, std::memory_order_release);
                    lookup->done.ring();
                };
            });
        progress_ = Progress::Dialling;
    } catch (const std::system_error&) {
        // The lookup could not be started: progress_ stays Failed and fd() gives -1.
        lookup_.reset();
    }
}

TcpDialer::~TcpDialer() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int TcpDialer::fd() const {
    // The descriptor changes when the lookup ends or an address fails, so it must be asked for
    // again after each advance().
    return lookup_ ? lookup_->done.fd() : fd_;
}

short TcpDialer::events() const {
    return lookup_ ? POLLIN : POLLOUT;
}

TcpDialer::Progress TcpDialer::start() {
    while (next_ != nullptr) {
        const addrinfo& address = *next_;
        // Moved on before the attempt, so a later failure resumes with the following address.
        next_ = next_->ai_next;
        fd_ = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                     address.ai_protocol);
        if (fd_ < 0) {
            continue;
        }
        const int on = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(fd_, address.ai_addr, address.ai_addrlen) == 0) {
            return Progress::Connected;
        }
        // The usual result on a non-blocking socket; the outcome shows once it becomes writable.
        if (errno == EINPROGRESS) {
            return Progress::Dialling;
        }
        ::close(fd_);
        fd_ = -1;
    }
    return Progress::Failed;
}

TcpDialer::Progress TcpDialer::advance() {
    if (progress_ != Progress::Dialling) {
        return progress_;
    }
    if (lookup_) {
        if (lookup_->finished.load(std::memory_order_acquire)) {
            addresses_ = std::move(lookup_->addresses);
            lookup_.reset();
            lookupJob_.reset();
            // Null when the name has no address, and start() then returns Failed at once.
            next_ = addresses_.get();
            progress_ = start();
        }
        return progress_;
    }
    int error = 0;
    socklen_t length = sizeof error;
    // A socket turns writable on failure too; SO_ERROR tells which, being 0 when connected and,
    // for example, ECONNREFUSED when refused.
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
        progress_ = Progress::Connected;
    } else {
        ::close(fd_);
        fd_ = -1;
        progress_ = start();
    }
    return progress_;
}

int TcpDialer::take() {
    // Clearing fd_ keeps the destructor from closing a socket that now belongs to the caller.
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

}  // namespace platform
