#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../net/ChildProcess.h"
#include "../net/LoopbackPeer.h"

namespace platform::testing {

// nginx with its RTMP module as the media server, on a free loopback port, with its
// configuration, pid file and logs in a folder of its own that goes with it. nginx takes the
// application with its instance as one name, so each table's voice room is an application of
// its own, live as the voice room's is.
class NginxRtmpServer {
public:
    static constexpr const char* kApplication = "zadoProject";
    static constexpr int kTables = 20;

    // Empty when it started; otherwise why not (no nginx, no module, no listening port).
    std::string start() {
        const std::string module = modulePath();
        if (!ChildProcess::available(nginx())) {
            return "nginx is not installed";
        }
        if (!std::filesystem::exists(module)) {
            return "the nginx RTMP module is not installed (" + module + ")";
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zado-nginx-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return "no temporary folder";
        }
        folder_ = pattern;
        port_ = closedPort();
        const auto config = *folder_ / "nginx.conf";
        std::ofstream(config) << "load_module " << module << ";\n"
                              << "daemon off;\nmaster_process off;\n"
                              << "error_log " << (*folder_ / "error.log").string() << " info;\n"
                              << "pid " << (*folder_ / "nginx.pid").string() << ";\n"
                              << "events { worker_connections 64; }\n"
                              << "rtmp { server { listen 127.0.0.1:" << port_ << ";\n";
        for (int table = 1; table <= kTables; ++table) {
            std::ofstream(config, std::ios::app)
                << "  application " << kApplication << "/gameRoom_" << table << " { live on; }\n";
        }
        std::ofstream(config, std::ios::app) << "} }\n";
        pid_ = spawn({nginx(), "-p", folder_->string(), "-c", config.string(), "-e",
                      (*folder_ / "error.log").string()});
        if (pid_ < 0) {
            return "nginx did not start";
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (accepts()) {
                return "";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "nginx did not listen on port " + std::to_string(port_);
    }

    ~NginxRtmpServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (folder_) {
            std::error_code ignored;
            std::filesystem::remove_all(*folder_, ignored);
        }
    }

    int port() const { return port_; }
    // The voice room of a table on this server.
    std::string roomUrl(int tableId) const {
        return "rtmp://127.0.0.1:" + std::to_string(port_) + "/" + kApplication + "/gameRoom_" +
               std::to_string(tableId);
    }

private:
    // nginx ends with the test process, also when a sanitizer aborts it.
    static pid_t spawn(std::vector<std::string> argv) {
        std::vector<char*> args;
        for (auto& arg : argv) {
            args.push_back(arg.data());
        }
        args.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = ::open("/dev/null", O_RDWR);
            ::dup2(quiet, 0);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        return pid;
    }
    static std::string nginx() {
        const char* chosen = std::getenv("ZADO_NGINX");
        return chosen ? chosen : "nginx";
    }
    // Where Debian's libnginx-mod-rtmp puts it.
    static std::string modulePath() {
        const char* chosen = std::getenv("ZADO_NGINX_RTMP_MODULE");
        return chosen ? chosen : "/usr/lib/nginx/modules/ngx_rtmp_module.so";
    }
    bool accepts() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port_));
        const bool connected =
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    std::optional<std::filesystem::path> folder_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace platform::testing
