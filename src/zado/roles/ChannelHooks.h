#pragma once

#include <string>

namespace zado::roles {

// The places where the channel editions step into the shell's roads. The roads call every hook
// in every edition; the edition decides what, if anything, its channel utility does there.
class ChannelHooks {
public:
    virtual ~ChannelHooks() = default;

    // Every service-info reply with a service address.
    virtual void serviceUrlChanged(const std::string& serveUrl) = 0;
    // After the login road's service-info reply: true when the edition's account check took
    // the road over; otherwise the web login runs at once.
    virtual bool continueAfterServiceInfo() = 0;
    // The back button of the room-type screen and its tab bar: true when the edition takes
    // the player back itself.
    virtual bool clickBackBtn() = 0;
    // Each occupancy reply, after the room-type screen is shown.
    virtual void roomTypeScreenShown() = 0;
    // The game server's login reply, after the lobby is started.
    virtual void gameServerLoggedIn(int userId) = 0;
    // The end of every return to the login screen.
    virtual void returnedToLogin() = 0;
    // The device back key: true when the edition handles it.
    virtual bool handleBackKey() = 0;
};

}  // namespace zado::roles
