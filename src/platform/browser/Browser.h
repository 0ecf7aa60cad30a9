#pragma once

#include <string>

namespace platform {

// Opens pages in the system browser. Only http and https addresses are opened; anything else
// (file:, javascript:, a bare word) is refused, since the address may come from the network.
class Browser {
public:
    virtual ~Browser() = default;
    // True when the browser was asked to open the page.
    virtual bool open(const std::string& url) = 0;

    static bool isWebUrl(const std::string& url);
};

}  // namespace platform
