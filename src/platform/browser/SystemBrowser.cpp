/*
 * Opens a web address by starting an opener program, then lets the event loop collect that program
 * when it ends, so the caller never waits for it. Each watched opener has an entry in running_,
 * keyed by its pid, that holds its descriptor and its watch.
 */
#include "platform/browser/SystemBrowser.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/log/Log.h"

extern char** environ;

namespace platform {

// An opener on its way: the descriptor that becomes readable when it ends.
struct SystemBrowser::RunningOpener {
    explicit RunningOpener(int endFd) : endFd(endFd) {}
    RunningOpener(const RunningOpener&) = delete;
    RunningOpener& operator=(const RunningOpener&) = delete;
    ~RunningOpener() {
        // The watch goes first, so the loop is no longer polling the descriptor number when it is
        // closed and free for reuse.
        watch.reset();
        ::close(endFd);
    }

    const int endFd;
    Subscription watch;
};

SystemBrowser::SystemBrowser(EventLoop& loop, std::string opener)
    : loop_(loop), opener_(std::move(opener)) {}

SystemBrowser::~SystemBrowser() = default;

bool SystemBrowser::open(const std::string& url) {
    if (!isWebUrl(url)) {
        ZADO_LOG(Warning, "refused to open a non-web address in the browser");
        return false;
    }
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    // The address travels as a single argument with no shell between, so its characters get no
    // special meaning. The error comes back as the result, not in errno.
    const int failed = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        ZADO_LOG(Warning, "cannot start " << opener_ << ", error " << failed);
        return false;
    }
    reapWhenEnded(child);
    return true;
}

void SystemBrowser::reapWhenEnded(pid_t child) {
    const int endFd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (endFd < 0) {
        ZADO_LOG(Warning, "cannot watch the opener, error " << errno << "; it stays until the end");
        // The page may still open; only the ended child stays unreaped.
        return;
    }
    auto& running = running_[child];
    running = std::make_unique<RunningOpener>(endFd);
    running->watch = loop_.watchFd(endFd, POLLIN, [this, child](short) {
        ::waitpid(child, nullptr, WNOHANG);
        running_.erase(child);
    });
}

}  // namespace platform
