#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{nginx(), "-p", folder_->string(), "-c", config.string(), "-e",
                                     (*folder_ / "error.log").string()});
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (accepts()) {
                return "";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "nginx did not listen on port " + std::to_string(port_);
    }

    ~NginxRtmpServer() {
        process_.reset();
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
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace platform::testing
