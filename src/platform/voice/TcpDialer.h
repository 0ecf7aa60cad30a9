#pragma once

#include <netdb.h>

#include <memory>
#include <string>

#include "platform/loop/BackgroundWorker.h"
#include "platform/loop/Subscription.h"

namespace platform {

// Dials a TCP server without waiting, from a thread other than the loop's. A host name is
// looked up on the loop's background worker, whose answer the loop hands over; a dialer that
// goes first cancels the lookup and waits for nothing. The socket is non-blocking from the
// start. The caller polls fd() for events() and then calls advance(), which tries the host's
// next address when one fails.
class TcpDialer {
public:
    enum class Progress { Dialling, Connected, Failed };

    // lookups: where a host name is looked up; a numeric address needs no lookup.
    TcpDialer(const std::string& host, int port, BackgroundWorker& lookups);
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
    Subscription lookupJob_;
    std::shared_ptr<addrinfo> addresses_;
    const addrinfo* next_ = nullptr;
    int fd_ = -1;
    Progress progress_ = Progress::Failed;
};

}  // namespace platform
