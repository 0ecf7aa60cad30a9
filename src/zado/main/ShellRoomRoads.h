#pragma once

#include <memory>

#include "platform/display/Stage.h"
#include "platform/loop/Subscription.h"
#include "platform/net/Socket.h"
#include "zado/main/GameSocketSession.h"
#include "zado/main/LobbyHandOver.h"
#include "zado/main/MainZovShellServices.h"
#include "zado/main/RoomChoice.h"
#include "zado/main/ShellLayers.h"

namespace zado::main {

class MainZov;

// The entry object's roads from the room-type screen on: the room choice, the game socket and
// the lobby hand-over, wired to its shared ask form and to the back key.
class ShellRoomRoads {
public:
    ShellRoomRoads(MainZov& mainZov, platform::Stage& stage, platform::SocketFactory& sockets);
    ShellRoomRoads(const ShellRoomRoads&) = delete;
    ShellRoomRoads& operator=(const ShellRoomRoads&) = delete;

    ShellLayers& layers() { return layers_; }
    GameSocketSession& session() { return session_; }
    LobbyHandOver& handOver() { return handOver_; }
    RoomChoice& roomChoice() { return roomChoice_; }

private:
    ShellLayers layers_;
    MainZovShellServices services_;
    GameSocketSession session_;
    LobbyHandOver handOver_;
    RoomChoice roomChoice_;
    platform::Subscription askFormShown_;
    platform::Subscription enterGameRoom_;
    platform::Subscription backKey_;
};

}  // namespace zado::main
