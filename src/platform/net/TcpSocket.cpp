/*
 * Carries one TCP connection from lookup through connecting to open, moved on by loop callbacks.
 * connect() obtains addresses, tryNextAddress() walks them until an attempt is under way, and the
 * next descriptor event settles whether it worked. Once open, readable events fill inbox_, while
 * write() only fills outbox_, which flush() or a later POLLOUT sends. Every ending passes through
 * resetConnection(), which also cancels outstanding callbacks, and failures that can arise inside
 * a caller's call are reported one pass later.
 */
#include "platform/net/TcpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/loop/BackgroundWorker.h"

namespace platform {

namespace {

// Bounds one pass of reading so that a fast peer cannot starve the loop's other work.
constexpr std::size_t kMaxReadPerPass = 1024 * 1024;

// Owns copies of the results, so it can be handed from the worker to the loop thread. After a
// failed lookup addresses is empty and error says why.
struct Resolved {
    std::vector<TcpSocket::Address> addresses;
    std::string error;
};

Resolved resolve(const std::string& host, int port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // With AI_NUMERICHOST a name fails at once instead of starting a lookup, which is what lets
    // startResolving() call this on the loop thread.
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    Resolved resolved;
    const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (status != 0) {
        resolved.error = ::gai_strerror(status);
        return resolved;
    }
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        TcpSocket::Address address{};
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        resolved.addresses.push_back(address);
    }
    ::freeaddrinfo(found);
    return resolved;
}

std::string describeErrno(int error) {
    return std::strerror(error);
}

}  // namespace

TcpSocket::TcpSocket(EventLoop& loop, TcpSocketSettings settings)
    : loop_(loop), settings_(settings) {}

TcpSocket::~TcpSocket() {
    releaseDescriptor();
}

void TcpSocket::connect(const std::string& host, int port) {
    close();
    target_ = host + ":" + std::to_string(port);
    if (host.empty() || port <= 0 || port > 65535) {
        failLater("invalid address " + target_);
        return;
    }
    // One deadline covers the lookup and all addresses together; moving on to another address does
    // not extend it.
    connectTimeout_ = loop_.callLater(settings_.connectTimeoutMs, [this] {
        resetConnection();
        ioError_.emit("cannot connect to " + target_ + ": timed out");
    });
    startResolving(host, port);
}

void TcpSocket::startResolving(const std::string& host, int port) {
    // A numeric address resolves at once; only names need the worker.
    auto numeric = resolve(host, port, AI_NUMERICHOST | AI_NUMERICSERV);
    if (!numeric.addresses.empty()) {
        addresses_ = std::move(numeric.addresses);
        tryNextAddress();
        return;
    }
    state_ = State::Resolving;
    // The lookup cannot be interrupted; a socket closed meanwhile only drops its answer.
    resolution_ = loop_.background().run([this, host, port](std::stop_token) {
        return [this, resolved = resolve(host, port, AI_NUMERICSERV)]() mutable {
            resolution_.reset();
            if (resolved.addresses.empty()) {
                failLater("cannot resolve " + target_ + ": " + resolved.error);
                return;
            }
            addresses_ = std::move(resolved.addresses);
            tryNextAddress();
        };
    });
}

// nextAddress_ keeps its place between calls, so after a failed attempt the walk resumes: if the
// first of three addresses refuses, the next call starts at the second. The descriptor of the
// failed attempt is released first.
void TcpSocket::tryNextAddress() {
    releaseDescriptor();
    while (nextAddress_ < addresses_.size()) {
        const Address& address = addresses_[nextAddress_++];
        const int fd =
            ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastError_ = describeErrno(errno);
            continue;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // A non-blocking connect normally reports EINPROGRESS. Immediate success takes the same
        // path and waits for POLLOUT, so connected_ is never emitted inside connect().
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) ==
                0 ||
            errno == EINPROGRESS) {
            fd_ = fd;
            state_ = State::Connecting;
            watch(POLLOUT);
            return;
        }
        lastError_ = describeErrno(errno);
        ::close(fd);
    }
    failLater("cannot connect to " + target_ + ": " + lastError_);
}

void TcpSocket::onConnectReady() {
    int error = 0;
    socklen_t length = sizeof error;
    // Writability only says that the attempt has ended; SO_ERROR says how, with 0 for success.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        error = errno;
    }
    if (error != 0) {
        lastError_ = describeErrno(error);
        tryNextAddress();
        return;
    }
    state_ = State::Open;
    connectTimeout_.reset();
    addresses_.clear();
    watch(outbox_.empty() ? POLLIN : POLLIN | POLLOUT);
    connected_.emit();
}

std::string TcpSocket::readAll() {
    return std::exchange(inbox_, {});
}

bool TcpSocket::write(std::string_view bytes) {
    if (state_ != State::Open) {
        ZADO_LOG(Debug,
                 "dropped a write of " << bytes.size() << " bytes on a socket that is not open");
        return false;
    }
    outbox_.append(bytes);
    return true;
}

void TcpSocket::flush() {
    if (state_ == State::Open) {
        sendPending();
    }
}

void TcpSocket::close() {
    if (state_ == State::Open && !outbox_.empty()) {
        // One last try without waiting, so a message written just before the close can leave.
        [[maybe_unused]] auto sent = ::send(fd_, outbox_.data(), outbox_.size(), MSG_NOSIGNAL);
    }
    // Whatever that single send did not take is discarded here with the rest of outbox_.
    resetConnection();
}

void TcpSocket::resetConnection() {
    resolution_.reset();
    releaseDescriptor();
    connectTimeout_.reset();
    // Without this, a failure of the previous connection could still be reported after a new
    // connect().
    pendingEvent_.reset();
    state_ = State::Idle;
    addresses_.clear();
    nextAddress_ = 0;
    inbox_.clear();
    outbox_.clear();
}

void TcpSocket::onReadable() {
    char chunk[64 * 1024];
    std::size_t received = 0;
    bool ended = false;
    // Checked before each read, so 16 full chunks of 64 KiB end the pass, and short reads can
    // overshoot by less than one chunk. The rest stays in the kernel, and poll() reports it again.
    while (received < kMaxReadPerPass) {
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got > 0) {
            inbox_.append(chunk, static_cast<std::size_t>(got));
            received += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        if (got < 0) {
            ZADO_LOG(Debug, "connection lost: " << describeErrno(errno));
        }
        ended = true;  // the peer closed, or the network reset the connection
        break;
    }
    // The data handler may destroy this socket, close it or start a new connect, and in each case
    // the old connection's end must not be reported.
    std::weak_ptr<bool> alive = alive_;
    if (received > 0) {
        data_.emit();
        if (alive.expired() || state_ != State::Open) {
            return;
        }
    }
    if (ended) {
        // Data was announced first because this clears inbox_: bytes the data handler left unread
        // are gone when closed_ is emitted.
        resetConnection();
        closed_.emit();
    }
}

void TcpSocket::sendPending() {
    while (!outbox_.empty()) {
        const ssize_t sent = ::send(fd_, outbox_.data(), outbox_.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // The kernel may take only part: of 100 bytes with 60 accepted, the last 40 stay at
            // the front for the next send.
            outbox_.erase(0, static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        ZADO_LOG(Debug, "connection lost while sending: " << describeErrno(errno));
        closeByNetworkLater();
        return;
    }
    // POLLOUT is watched only while bytes remain, since an idle socket is nearly always writable
    // and would wake the loop on every pass.
    watch(outbox_.empty() ? POLLIN : POLLIN | POLLOUT);
}

void TcpSocket::watch(short events) {
    std::weak_ptr<bool> alive = alive_;
    watch_ = loop_.watchFd(fd_, events, [this, alive](short revents) {
        // While connecting, any event counts, errors included, because onConnectReady() asks the
        // socket for the outcome.
        if (state_ == State::Connecting) {
            onConnectReady();
            return;
        }
        if (state_ != State::Open) {
            return;
        }
        // Hang-ups and errors go to the read path too, where recv() first yields the remaining
        // bytes and then shows the end.
        if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            onReadable();
        }
        if (!alive.expired() && state_ == State::Open && (revents & POLLOUT) != 0) {
            sendPending();
        }
    });
}

void TcpSocket::releaseDescriptor() {
    // The watch goes before the close, because the system may give the same number to a new
    // descriptor.
    watch_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void TcpSocket::failLater(std::string reason) {
    // Must come before the event is stored, as it resets pendingEvent_ and would cancel it.
    resetConnection();
    pendingEvent_ = loop_.callLater(0, [this, reason = std::move(reason)] {
        ZADO_LOG(Debug, "socket error: " << reason);
        ioError_.emit(reason);
    });
}

// Reached from sendPending(), possibly within the client's flush(), so closed_ waits for the loop.
// Received bytes not yet read are dropped at once.
void TcpSocket::closeByNetworkLater() {
    resetConnection();
    pendingEvent_ = loop_.callLater(0, [this] { closed_.emit(); });
}

void TcpSocketFactory::loadPolicyFile(const std::string& url) {
    ZADO_LOG(Debug, "no socket permission needed for " << url);
}

}  // namespace platform
