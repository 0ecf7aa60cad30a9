#pragma once

namespace zado::roles {

// The shell's road from the room-type screen into the lobby, as the login roads of the channel
// editions end it: the lobby controller, the game socket and the screens between.
class SocketRoad {
public:
    virtual ~SocketRoad() = default;

    virtual bool hasLobbyController() const = 0;
    // Forgets the room, stops the keep-alive, closes the game socket and drops the lobby
    // controller.
    virtual void tearDownLobby() = 0;
    // Takes the room-type screen and the shell's tab bar off the display.
    virtual void removeRoomTypeScreen() = 0;
    // The return to the login screen of a closed connection.
    virtual void backLogin() = 0;
};

}  // namespace zado::roles
