#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "../net/LoopbackPeer.h"

namespace platform::testing {

// A media server that turns on the client: on a thread of its own it takes one connection,
// goes as far into the conversation as it is told, then runs a script against the client. The
// script sees whether it should stop; the server closes the connection and stops with the
// object.
class HostileMediaServer {
public:
    // How far the server goes before its script runs: the bare TCP connection, the handshake,
    // or the connect accepted with a _result.
    enum class Stage { Accepted, Handshaken, Connected };
    class Peer;
    using Script = std::function<void(Peer&)>;

    class Peer {
    public:
        explicit Peer(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
        int fd() const { return fd_; }
        bool stopping() const { return stopping_; }
        // False once the client is gone or the server stops.
        bool send(const std::string& bytes) {
            std::size_t done = 0;
            while (done < bytes.size() && !stopping_) {
                const ssize_t sent =
                    ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (sent <= 0) {
                    return false;
                }
                done += static_cast<std::size_t>(sent);
            }
            return !stopping_;
        }
        // Waits for a while unless the server stops first; false when it stops.
        bool pause(int ms) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (!stopping_ && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return !stopping_;
        }
        // Reads until the text has come, for up to five seconds.
        bool receiveUntil(const std::string& text) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (received_.find(text) == std::string::npos) {
                if (stopping_ || std::chrono::steady_clock::now() >= until) {
                    return false;
                }
                received_ += receiveAvailable(fd_);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return true;
        }
        bool receiveBytes(std::size_t count) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (received_.size() < count) {
                if (stopping_ || std::chrono::steady_clock::now() >= until) {
                    return false;
                }
                received_ += receiveAvailable(fd_);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return true;
        }

    private:
        int fd_;
        const std::atomic<bool>& stopping_;
        std::string received_;
    };

    HostileMediaServer(Stage stage, Script script)
        : thread_([this, stage, script = std::move(script)] { serve(stage, script); }) {}
    ~HostileMediaServer() {
        stopping_ = true;
        const int peer = peer_.load();
        if (peer >= 0) {
            ::shutdown(peer, SHUT_RDWR);
        }
        thread_.join();
    }
    HostileMediaServer(const HostileMediaServer&) = delete;
    HostileMediaServer& operator=(const HostileMediaServer&) = delete;

    std::string roomUrl(const std::string& host = "127.0.0.1") const {
        return "rtmp://" + host + ":" + std::to_string(listener_.port()) + "/app/room";
    }
    // Whether the script has begun: the server got as far as its stage.
    bool scriptStarted() const { return scriptStarted_; }

    // One message in chunks of chunkSize on the chunk stream, every chunk after the first
    // continuing the first's header.
    static std::string message(uint32_t chunkStream, uint8_t type, uint32_t streamId,
                               const std::string& body, std::size_t chunkSize = 128,
                               uint32_t declaredSize = UINT32_MAX) {
        const uint32_t size = declaredSize == UINT32_MAX ? body.size() : declaredSize;
        std::string bytes = basicHeader(0, chunkStream) + std::string(3, '\0') +
                            bigEndian(size, 3) + char(type) + littleEndian(streamId);
        for (std::size_t at = 0; at < body.size(); at += chunkSize) {
            if (at > 0) {
                bytes += basicHeader(3, chunkStream);
            }
            bytes += body.substr(at, chunkSize);
        }
        return bytes;
    }
    static std::string command(const std::string& amfBody) { return message(3, 20, 0, amfBody); }
    static std::string bigEndian(uint32_t value, int bytes) {
        std::string out;
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
            out += char((value >> shift) & 0xFF);
        }
        return out;
    }

private:
    static std::string basicHeader(int format, uint32_t chunkStream) {
        const char top = char(format << 6);
        if (chunkStream < 64) {
            return std::string(1, char(top | char(chunkStream)));
        }
        if (chunkStream < 320) {
            return std::string(1, top) + char(chunkStream - 64);
        }
        return std::string(1, char(top | 1)) + char((chunkStream - 64) & 0xFF) +
               char((chunkStream - 64) >> 8);
    }
    static std::string littleEndian(uint32_t value) {
        return std::string{char(value & 0xFF), char((value >> 8) & 0xFF),
                           char((value >> 16) & 0xFF), char(value >> 24)};
    }

    void serve(Stage stage, const Script& script) {
        const int fd = listener_.accept(10000);
        if (fd < 0) {
            return;
        }
        peer_ = fd;
        Peer peer(fd, stopping_);
        const bool reached = stage == Stage::Accepted || handshake(peer, stage);
        if (reached) {
            scriptStarted_ = true;
            script(peer);
        }
        while (!stopping_) {
            receiveAvailable(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(fd);
    }
    static bool handshake(Peer& peer, Stage stage) {
        using namespace std::string_literals;
        constexpr std::size_t kBlock = 1536;
        if (!peer.receiveBytes(1 + kBlock) || !peer.send("\x03"s + std::string(2 * kBlock, '\0')) ||
            !peer.receiveUntil("connect")) {
            return false;
        }
        return stage != Stage::Connected ||
               peer.send(command("\x02\x00\x07_result\x00\x3f\xf0\0\0\0\0\0\0\x05\x05"s));
    }

    LoopbackListener listener_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> scriptStarted_{false};
    std::atomic<int> peer_{-1};
    std::thread thread_;
};

}  // namespace platform::testing
