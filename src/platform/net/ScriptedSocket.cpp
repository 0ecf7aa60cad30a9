/*
 * Plays a connection in memory: client writes gather in queued_, flush() moves them to sent_ for
 * the test, and deliver() fills inbox_ before it announces data. Events are emitted only by the
 * far-side calls, never by the client's own.
 */
#include "platform/net/ScriptedSocket.h"

#include "platform/log/Log.h"

namespace platform {

ScriptedSocket::~ScriptedSocket() {
    // Destroying an older socket must leave the pointer to a newer one alone.
    if (factory_ != nullptr && factory_->latest_ == this) {
        factory_->latest_ = nullptr;
    }
}

void ScriptedSocket::connect(const std::string& host, int port) {
    close();
    // Cleared after close(), which sets it when a connection was still open.
    closedByClient_ = false;
    refusingWrites_ = false;
    host_ = host;
    port_ = port;
    ++connectCount_;
    sent_.clear();
}

bool ScriptedSocket::write(std::string_view bytes) {
    if (!open_ || refusingWrites_) {
        ZADO_LOG(Debug,
                 "dropped a write of " << bytes.size() << " bytes on a socket that is not open");
        return false;
    }
    queued_.append(bytes);
    return true;
}

void ScriptedSocket::flush() {
    sent_ += std::exchange(queued_, {});
}

void ScriptedSocket::close() {
    if (open_) {
        closedByClient_ = true;
    }
    open_ = false;
    inbox_.clear();
    queued_.clear();
}

void ScriptedSocket::acceptConnection() {
    open_ = true;
    connected_.emit();
}

void ScriptedSocket::refuseConnection(const std::string& reason) {
    ioError_.emit(reason);
}

void ScriptedSocket::refuseForSecurity(const std::string& reason) {
    securityError_.emit(reason);
}

void ScriptedSocket::deliver(std::string_view bytes) {
    if (!open_) {
        return;
    }
    inbox_.append(bytes);
    data_.emit();
}

void ScriptedSocket::closeFromPeer() {
    if (!open_) {
        return;
    }
    open_ = false;
    // Unflushed writes are lost, but inbox_ stays, so a close handler can still read what was
    // delivered before.
    queued_.clear();
    closed_.emit();
}

std::unique_ptr<Socket> ScriptedSocketFactory::create() {
    auto socket = std::make_unique<ScriptedSocket>(this);
    latest_ = socket.get();
    ++createdCount_;
    return socket;
}

}  // namespace platform
