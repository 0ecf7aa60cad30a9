#pragma once

#include <string>
#include <vector>

#include "platform/browser/Browser.h"

namespace platform {

// Remembers the pages it was asked to open, under the same address rule, for unit tests.
class RecordingBrowser final : public Browser {
public:
    bool open(const std::string& url) override {
        if (!isWebUrl(url)) {
            return false;
        }
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
