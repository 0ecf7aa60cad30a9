#pragma once

#include <string>

namespace zado::main {

// The three addresses of the login road: the service address (the base of every web path), the
// CDN address and the request tag of the game socket.
struct ServiceAddresses {
    std::string serveUrl;
    std::string CDNUrl;
    std::string requestURL;

    // A login or registration asks the service first while one of them is empty.
    bool complete() const { return !serveUrl.empty() && !CDNUrl.empty() && !requestURL.empty(); }
};

}  // namespace zado::main
