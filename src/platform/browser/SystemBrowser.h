#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>

#include "platform/browser/Browser.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace platform {

// Hands the address to the desktop's opener program (xdg-open) as its one argument: no shell
// sees it, so nothing in the address is ever run as a command. The opener may stay as long as
// the browser it starts; the loop watches for its end and reaps it then, so no thread waits on
// it and no finished opener is left behind.
class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(EventLoop& loop, std::string opener = "xdg-open");
    ~SystemBrowser() override;
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    bool open(const std::string& url) override;

private:
    struct RunningOpener;

    void reapWhenEnded(pid_t child);

    EventLoop& loop_;
    std::string opener_;
    std::map<pid_t, std::unique_ptr<RunningOpener>> running_;
};

}  // namespace platform
