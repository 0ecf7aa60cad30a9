#pragma once

#include <string>

namespace platform {

// Opens a TCP connection for a blocking worker, bounded in time: the connect itself, and then
// every read and write on the socket, give up after the time-out.
class TcpDialer {
public:
    // The connected socket, or -1 when no address of the host answered in time.
    static int dial(const std::string& host, int port, int timeoutSeconds);
};

}  // namespace platform
