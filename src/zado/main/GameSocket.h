#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"
#include "platform/net/Socket.h"
#include "zado/socketdata/MessageSink.h"

namespace zado::main {

// One connection to a room's game server as every writer uses it: the shell, the lobby
// controller and the table engine each write whole messages, each followed by its line feed
// and flushed at once. A write that the connection does not take is dropped, logged and
// reported to the connection's owner, for whom the connection is lost.
class GameSocket final : public socketdata::MessageSink {
public:
    explicit GameSocket(std::unique_ptr<platform::Socket> socket) : socket_(std::move(socket)) {}

    platform::Socket& socket() { return *socket_; }

    // One outgoing message; dropped and logged without a connection.
    void sendXmlToServer(std::string_view xml) override;
    // Bytes as they are, flushed at once; false when they were dropped.
    bool writeAndFlush(std::string_view bytes);
    // Raised from inside the failed write, so the handler must not end the writer's work.
    platform::Subscription onWriteFailed(std::function<void()> handler) {
        return writeFailed_.connect(std::move(handler));
    }

private:
    std::unique_ptr<platform::Socket> socket_;
    platform::Signal<> writeFailed_;
};

}  // namespace zado::main
