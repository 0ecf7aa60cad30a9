#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/net/Socket.h"

namespace platform {

struct TcpSocketSettings {
    // A connect that has not completed by then fails with an I/O error.
    int64_t connectTimeoutMs = 20000;
};

// A non-blocking TCP connection driven by the event loop. Host names are resolved on the loop's
// background worker, every address of the name is tried in turn. This platform has no permission
// model, so it never raises a security error.
class TcpSocket final : public Socket {
public:
    explicit TcpSocket(EventLoop& loop, TcpSocketSettings settings = {});
    ~TcpSocket() override;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    void connect(const std::string& host, int port) override;
    bool isOpen() const override { return state_ == State::Open; }
    std::string readAll() override;
    bool write(std::string_view bytes) override;
    void flush() override;
    void close() override;

    // One address of the host, as the resolver gave it.
    struct Address {
        sockaddr_storage storage;
        socklen_t length;
    };

private:
    enum class State { Idle, Resolving, Connecting, Open };
    void startResolving(const std::string& host, int port);
    void tryNextAddress();
    void onConnectReady();
    void onReadable();
    void sendPending();
    void watch(short events);
    void releaseDescriptor();
    // Drops the connection and everything queued, silently.
    void resetConnection();
    // Ends the connection and raises the event on the next pass, never inside a caller's call.
    void failLater(std::string reason);
    void closeByNetworkLater();

    EventLoop& loop_;
    TcpSocketSettings settings_;
    State state_ = State::Idle;
    int fd_ = -1;
    std::vector<Address> addresses_;
    std::size_t nextAddress_ = 0;
    std::string target_;
    std::string lastError_;
    Subscription resolution_;
    std::string inbox_;
    std::string outbox_;
    Subscription watch_;
    Subscription connectTimeout_;
    Subscription pendingEvent_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TcpSocketFactory final : public SocketFactory {
public:
    explicit TcpSocketFactory(EventLoop& loop, TcpSocketSettings settings = {})
        : loop_(loop), settings_(settings) {}
    std::unique_ptr<Socket> create() override {
        return std::make_unique<TcpSocket>(loop_, settings_);
    }
    // Desktop sockets need no permission; the request is only noted.
    void loadPolicyFile(const std::string& url) override;

private:
    EventLoop& loop_;
    TcpSocketSettings settings_;
};

}  // namespace platform
