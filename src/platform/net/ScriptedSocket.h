#pragma once

#include <string>
#include <vector>

#include "platform/net/Socket.h"

namespace platform {

class ScriptedSocketFactory;

// A socket whose peer is the test: it accepts or refuses the connect, delivers bytes and
// closes from the far side, and reads back what the client flushed. Events are raised from
// the test's calls, so they arrive exactly where the test puts them.
class ScriptedSocket final : public Socket {
public:
    explicit ScriptedSocket(ScriptedSocketFactory* factory = nullptr) : factory_(factory) {}
    ~ScriptedSocket() override;
    ScriptedSocket(const ScriptedSocket&) = delete;
    ScriptedSocket& operator=(const ScriptedSocket&) = delete;

    void connect(const std::string& host, int port) override;
    bool isOpen() const override { return open_; }
    std::string readAll() override { return std::exchange(inbox_, {}); }
    bool write(std::string_view bytes) override;
    void flush() override;
    void close() override;

    // The far side.
    void acceptConnection();
    void refuseConnection(const std::string& reason = "connection refused");
    void refuseForSecurity(const std::string& reason = "not permitted");
    void deliver(std::string_view bytes);
    void closeFromPeer();
    // The connection stays open but takes no more bytes: every write from now on fails.
    void refuseWrites() { refusingWrites_ = true; }

    const std::string& host() const { return host_; }
    int port() const { return port_; }
    int connectCount() const { return connectCount_; }
    bool closedByClient() const { return closedByClient_; }
    // Everything flushed since the connect, in order.
    const std::string& sent() const { return sent_; }
    std::string takeSent() { return std::exchange(sent_, {}); }

private:
    ScriptedSocketFactory* factory_;
    std::string host_;
    int port_ = 0;
    int connectCount_ = 0;
    bool open_ = false;
    bool closedByClient_ = false;
    bool refusingWrites_ = false;
    std::string inbox_;
    std::string queued_;
    std::string sent_;
};

// Hands out scripted sockets and remembers the policy addresses asked for.
class ScriptedSocketFactory final : public SocketFactory {
public:
    std::unique_ptr<Socket> create() override;
    void loadPolicyFile(const std::string& url) override { policyFiles_.push_back(url); }

    // The socket made last, or null once it is destroyed.
    ScriptedSocket* latest() const { return latest_; }
    int createdCount() const { return createdCount_; }
    const std::vector<std::string>& policyFiles() const { return policyFiles_; }

private:
    friend class ScriptedSocket;
    ScriptedSocket* latest_ = nullptr;
    int createdCount_ = 0;
    std::vector<std::string> policyFiles_;
};

}  // namespace platform
