#pragma once

#include <netdb.h>

#include <memory>
#include <string>

namespace platform {

// Dials a TCP server without waiting. A host name is looked up on a thread of its own, which
// the dialer leaves to finish alone when it goes first; the socket is non-blocking from the
// start. The caller polls fd() for events() and then calls advance(), which tries the host's
// next address when one fails.
class TcpDialer {
public:
    enum class Progress { Dialling, Connected, Failed };

    TcpDialer(const std::string& host, int port);
    ~TcpDialer();
    TcpDialer(const TcpDialer&) = delete;
    TcpDialer& operator=(const TcpDialer&) = delete;

    // While the name is looked up, a descriptor readable once it was; then the socket being
    // dialled; -1 once every address failed.
    int fd() const;
    short events() const;
    Progress progress() const { return progress_; }
    // Where the dialling stands; only once poll() reported one of events() on fd().
    Progress advance();
    // The connected socket, which the caller closes from now on.
    int take();

private:
    struct Lookup;

    // Starts on the addresses from next_ on until one is dialling or connected.
    Progress start();

    std::shared_ptr<Lookup> lookup_;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses_{nullptr, &freeaddrinfo};
    const addrinfo* next_ = nullptr;
    int fd_ = -1;
    Progress progress_ = Progress::Failed;
};

}  // namespace platform
