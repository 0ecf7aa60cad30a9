#include "platform/browser/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/log/Log.h"

extern char** environ;

namespace platform {

SystemBrowser::SystemBrowser(std::string opener) : opener_(std::move(opener)) {}

bool SystemBrowser::open(const std::string& url) {
    if (!isWebUrl(url)) {
        ZADO_LOG(Warning, "refused to open a non-web address in the browser");
        return false;
    }
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    const int failed = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        ZADO_LOG(Warning, "cannot start " << opener_ << ", error " << failed);
        return false;
    }
    // The opener may run for a while; reaping it off the loop thread leaves no zombie.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace platform
