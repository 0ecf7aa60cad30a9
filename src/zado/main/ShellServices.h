#pragma once

#include <string>

#include "zado/main/ShellFeedback.h"

namespace zado::main {

// What the room choice, the game socket and the lobby hand-over ask of the entry object beyond
// its prompt and system message: the loudspeaker line and the ask form, the login road's
// screens, the occupancy request and the channel utility of a channel edition.
class ShellServices : public ShellFeedback {
public:
    virtual void removePrompt() = 0;
    virtual void removeXiaoLaBaUI() = 0;
    // Builds, registers and listens to the loudspeaker line the first time; later calls keep it.
    virtual void initLaBaUI() = 0;

    // The shared ask form on top: type 0 raises the stored request's event on OK, type 1 quits.
    virtual void showAskForm(int type, const std::string& text) = 0;
    virtual void removeCommonAskForm() = 0;

    // The login screen (its light animation stopped), the registration form and the
    // first-figure screen off the display.
    virtual void removeLoginScreens() = 0;
    // The login screen, its light animation started, on the display.
    virtual void showLoginScreen() = 0;

    // The occupancy request of the edition; its reply shows the room-type screen.
    virtual void requestRoomOccupancy() = 0;

    // The channel utility of the channel editions.
    virtual void channelAntiAddictionQuery() = 0;
    virtual void channelBackToLogin() = 0;
    virtual void channelSetUid(int uid) = 0;
    virtual void channelStopActiveTimer() = 0;
    virtual void channelGameExit() = 0;
};

}  // namespace zado::main
