#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/Subscription.h"
#include "platform/net/Socket.h"
#include "platform/voice/VoiceDevices.h"
#include "zado/main/GameSocketSession.h"
#include "zado/main/GpuTouchBlocker.h"
#include "zado/main/LobbyHandOver.h"
#include "zado/main/RoomChoice.h"
#include "zado/main/ShellLayers.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellDialogs.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The entry object's roads from the room-type screen on: the room choice, the game socket and
// the lobby hand-over, wired to the shared ask form and to the back key.
class ShellRoomRoads {
public:
    // The shell's roles as the roads use them.
    struct Roles {
        ShellState& state;
        roles::ShellDialogs& dialogs;
        roles::ShellNavigation& navigation;
        roles::ChannelHooks& channelHooks;
    };
    struct Parts {
        platform::EventLoop& loop;
        // The display the room screens and the lobby controller are shown on.
        platform::DisplayObjectContainer& shell;
        platform::Stage& stage;
        platform::SocketFactory& sockets;
        GpuTouchBlocker& gpuTouchBlocker;
        web::WebRequestPoster& poster;
        ui::shell::CommonAskForm& askForm;
        platform::VoiceDevices* voices = nullptr;
    };

    ShellRoomRoads(Roles roles, Parts parts);
    ShellRoomRoads(const ShellRoomRoads&) = delete;
    ShellRoomRoads& operator=(const ShellRoomRoads&) = delete;

    ShellLayers& layers() { return layers_; }
    const ShellLayers& layers() const { return layers_; }
    GameSocketSession& session() { return session_; }
    RoomChoice& roomChoice() { return roomChoice_; }

private:
    ShellLayers layers_;
    GameSocketSession session_;
    LobbyHandOver handOver_;
    RoomChoice roomChoice_;
    platform::Subscription askFormShown_;
    platform::Subscription enterGameRoom_;
    platform::Subscription backKey_;
};

}  // namespace zado::main
