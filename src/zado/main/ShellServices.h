#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zado/main/RoomServers.h"

namespace zado::entity {
class UserEntity;
}
namespace killrw {
class RenWuUtil;
}

namespace zado::main {

// What the room choice, the game socket and the lobby hand-over ask of the entry object: its
// shared dialogs, the login road's screens, the web requests and settings it keeps, the GPU
// layer's touch blocker, the application and the channel utility of a channel edition.
class ShellServices {
public:
    virtual ~ShellServices() = default;

    // The shared prompt (closes itself after 4000 ms), the system message and the
    // loudspeaker line.
    virtual void setMessage(const std::string& text) = 0;
    virtual void removePrompt() = 0;
    virtual void setSysMessage(const std::string& text) = 0;
    virtual void removeSysMessage() = 0;
    virtual void removeXiaoLaBaUI() = 0;
    // Builds, registers and listens to the loudspeaker line the first time; later calls keep it.
    virtual void initLaBaUI() = 0;

    // The shared ask form: type 0 raises the stored request's event on OK, type 1 quits.
    virtual void showAskForm(int type, const std::string& text) = 0;
    virtual void removeCommonAskForm() = 0;

    // The login screen (its light animation stopped), the registration form and the
    // first-figure screen off the display.
    virtual void removeLoginScreens() = 0;
    // The web-login guard cleared, so that the next login may post.
    virtual void clearSubmitToWeb() = 0;
    // The login screen, its light animation started, on the display.
    virtual void showLoginScreen() = 0;

    // The player's record, made when missing and kept for the process; the figure catalogue.
    virtual std::shared_ptr<entity::UserEntity> userEntity() = 0;
    virtual std::shared_ptr<killrw::RenWuUtil> renWuUtil() = 0;
    // From the web login and the host: account, password, request tag, service and CDN address.
    virtual std::string accountName() const = 0;
    virtual std::string password() const = 0;
    virtual std::string requestUrl() const = 0;
    virtual std::string serviceUrl() const = 0;
    virtual std::string cdnUrl() const = 0;
    // The first configuration row of that game type and room, nothing when there is none.
    virtual std::optional<RoomServers> roomServers(const std::string& gameType,
                                                   int roomId) const = 0;
    // The occupancy request of the edition; its reply shows the room-type screen.
    virtual void requestRoomOccupancy() = 0;

    // The GPU layer's touch blocker: taken away now, or put back (0) or taken away (1) after
    // the short delay, a newer request replacing a pending one.
    virtual void removeGpuShap() = 0;
    virtual void showOrRemoveShap(int type) = 0;

    virtual void quitApplication() = 0;

    // The channel utility of the channel editions.
    virtual void channelAntiAddictionQuery() = 0;
    virtual void channelBackToLogin() = 0;
    virtual void channelSetUid(int uid) = 0;
    virtual void channelStopActiveTimer() = 0;
    virtual void channelGameExit() = 0;
};

}  // namespace zado::main
