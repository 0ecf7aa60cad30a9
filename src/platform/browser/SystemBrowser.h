#pragma once

#include <string>

#include "platform/browser/Browser.h"

namespace platform {

// Hands the address to the desktop's opener program (xdg-open) as its one argument: no shell
// sees it, so nothing in the address is ever run as a command.
class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(std::string opener = "xdg-open");
    bool open(const std::string& url) override;

private:
    std::string opener_;
};

}  // namespace platform
