#include "platform/voice/TcpDialer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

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

}  // namespace

struct TcpDialer::Lookup {
    WakeFd done;
    std::atomic<bool> finished{false};
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses{nullptr, &freeaddrinfo};
};

TcpDialer::TcpDialer(const std::string& host, int port) {
    const std::string service = std::to_string(port);
    const addrinfo numeric = hintsOf(AI_NUMERICHOST);
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), service.c_str(), &numeric, &found) == 0) {
        addresses_.reset(found);
        next_ = found;
        progress_ = start();
        return;
    }
    // The resolver may wait on the network for as long as it likes: nobody waits for it.
    lookup_ = std::make_shared<Lookup>();
    try {
        std::thread([lookup = lookup_, host, service] {
            const addrinfo any = hintsOf(0);
            addrinfo* resolved = nullptr;
            if (getaddrinfo(host.c_str(), service.c_str(), &any, &resolved) == 0) {
                lookup->addresses.reset(resolved);
            }
            lookup->finished = true;
            lookup->done.ring();
        }).detach();
        progress_ = Progress::Dialling;
    } catch (const std::system_error&) {
        lookup_.reset();
    }
}

TcpDialer::~TcpDialer() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int TcpDialer::fd() const {
    return lookup_ ? lookup_->done.fd() : fd_;
}

short TcpDialer::events() const {
    return lookup_ ? POLLIN : POLLOUT;
}

TcpDialer::Progress TcpDialer::start() {
    while (next_ != nullptr) {
        const addrinfo& address = *next_;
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
        if (lookup_->finished) {
            addresses_ = std::move(lookup_->addresses);
            lookup_.reset();
            next_ = addresses_.get();
            progress_ = start();
        }
        return progress_;
    }
    int error = 0;
    socklen_t length = sizeof error;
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
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

}  // namespace platform
