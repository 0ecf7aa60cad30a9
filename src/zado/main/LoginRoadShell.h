#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "zado/main/ShellFeedback.h"
#include "zado/main/ShellState.h"
#include "zado/main/WebRequestPoster.h"

namespace zado::main {

// What the registration and the channel editions need of the entry object that owns the login
// road: its dialogs, its display, the road's state and guards, and the roads back.
class LoginRoadShell {
public:
    virtual ~LoginRoadShell() = default;

    // The login road's addresses, account and guards.
    virtual ShellState& shellState() = 0;
    // The prompt and the system message.
    virtual ShellFeedback& feedback() = 0;
    // Puts a view on top of everything the entry object shows.
    virtual void addOnTop(const std::shared_ptr<platform::DisplayObject>& view) = 0;
    // Takes a view off the entry object's display; one that is not shown is ignored.
    virtual void removeFromDisplay(const platform::DisplayObject& view) = 0;
    // The entry object's modal backdrop, put on top, or taken away.
    virtual void showBackdrop() = 0;
    virtual void removeBackdrop() = 0;

    virtual WebRequestPoster& webPoster() = 0;
    // A new service address from a service-info reply, for the edition's channel utility.
    virtual void serviceUrlChanged(const std::string& serveUrl) = 0;
    // Starts the web login through the click guard (nothing while a login is under way).
    virtual void startLogin() = 0;
    // The login road's service-info request; its reply goes on by edition.
    virtual void getServerInfoLogin() = 0;
    // Fills the own-account login screen's name and password fields.
    virtual void fillLoginScreen(const std::string& userName, const std::string& passWord) = 0;

    virtual bool hasLobbyController() const = 0;
    // Stops the keep-alive, closes the game socket and drops the lobby controller.
    virtual void tearDownLobby() = 0;
    // Takes the room-type screen and the shell's tab bar off the display.
    virtual void removeRoomTypeScreen() = 0;
    // The return to the login screen of a closed connection.
    virtual void backLogin() = 0;
    virtual void quitApplication() = 0;
};

}  // namespace zado::main
