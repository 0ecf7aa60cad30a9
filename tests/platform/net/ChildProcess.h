#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace platform::testing {

// A helper program started by a test (a TLS server, a D-Bus daemon). Its standard input gets
// the given text, its standard output can be read, and its standard error is discarded. The
// process is ended when the object goes, so no test leaves one running.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> argv, const std::string& input = "") {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args;
        for (auto& arg : argv) {
            args.push_back(arg.data());
        }
        args.push_back(nullptr);
        const int failed = ::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        output_ = out[0];
        if (failed != 0) {
            ::close(in[1]);
            pid_ = -1;
            throw std::runtime_error("cannot start " + argv[0]);
        }
        if (!input.empty()) {
            [[maybe_unused]] auto written = ::write(in[1], input.data(), input.size());
        }
        ::close(in[1]);
    }
    ~ChildProcess() {
        terminate();
        ::close(output_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // One line of standard output ("" when none comes in time).
    std::string readLine(int timeoutMs = 5000) {
        std::string line;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char c;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, 50) != 1) {
                continue;
            }
            if (::read(output_, &c, 1) != 1 || c == '\n') {
                break;
            }
            line += c;
        }
        return line;
    }

    // The exit status, or -1 when it was killed or never ended in time.
    int wait(int timeoutMs = 30000) {
        for (int waited = 0; pid_ > 0 && waited < timeoutMs; waited += 10) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    void terminate() {
        if (pid_ <= 0) {
            return;
        }
        ::kill(pid_, SIGTERM);
        if (wait(2000) == -1 && pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    static bool available(const std::string& program) {
        try {
            ChildProcess probe({"sh", "-c", "command -v " + program});
            return probe.wait() == 0;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

}  // namespace platform::testing
