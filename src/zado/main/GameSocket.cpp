/*
 * Frames messages and writes them to the socket, reporting a failed write to its listeners.
 */
#include "zado/main/GameSocket.h"

#include "platform/log/Log.h"
#include "zado/socketdata/GameSocketRules.h"

namespace zado::main {

void GameSocket::sendXmlToServer(std::string_view xml) {
    writeAndFlush(socketdata::GameSocketRules::frame(xml));
}

bool GameSocket::writeAndFlush(std::string_view bytes) {
    // A closed socket is not written to; both failures raise writeFailed_ before the caller gets
    // its false.
    if (!socket_->isOpen() || !socket_->write(bytes)) {
        ZADO_LOG(Debug, "game socket: dropped a write of " << bytes.size()
                                                           << " bytes without a connection");
        writeFailed_.emit();
        return false;
    }
    socket_->flush();
    return true;
}

}  // namespace zado::main
