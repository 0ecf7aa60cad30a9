#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

// A stream connection to a server, reporting on the loop thread. Events: connected; data
// (bytes are waiting: take them with readAll); closed by the peer or the network; an I/O
// error (the connection could not be made); a security error (the platform refused it).
// A close by the client itself raises no event, and no event is ever raised from inside a
// call to the socket.
class Socket {
public:
    virtual ~Socket() = default;

    virtual void connect(const std::string& host, int port) = 0;
    virtual bool isOpen() const = 0;
    // Every byte received since the last call, as raw bytes.
    virtual std::string readAll() = 0;
    // Queues bytes for sending; on a socket that is not open they are dropped (false).
    virtual bool write(std::string_view bytes) = 0;
    // Sends what is queued now, as far as the network takes it; the rest follows unasked.
    virtual void flush() = 0;
    virtual void close() = 0;

    Subscription onConnect(std::function<void()> handler) {
        return connected_.connect(std::move(handler));
    }
    Subscription onData(std::function<void()> handler) { return data_.connect(std::move(handler)); }
    Subscription onClose(std::function<void()> handler) {
        return closed_.connect(std::move(handler));
    }
    Subscription onIoError(std::function<void(const std::string&)> handler) {
        return ioError_.connect(std::move(handler));
    }
    Subscription onSecurityError(std::function<void(const std::string&)> handler) {
        return securityError_.connect(std::move(handler));
    }

protected:
    Signal<> connected_;
    Signal<> data_;
    Signal<> closed_;
    Signal<const std::string&> ioError_;
    Signal<const std::string&> securityError_;
};

// Makes the sockets of one kind of backend. Code that opens connections takes a factory, so
// tests can hand it scripted sockets.
class SocketFactory {
public:
    virtual ~SocketFactory() = default;
    virtual std::unique_ptr<Socket> create() = 0;
    // The permission check some platforms make before a connect, asked at a policy address
    // such as "xmlsocket://host:port".
    virtual void loadPolicyFile(const std::string& url) = 0;
};

}  // namespace platform
