#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace zado::roles {

// The moves between the shell's screens that the roads ask of the entry object: views on and
// off its display, the login screens, the start of the web login, the occupancy request that
// leads to the room-type screen, and the end of the application.
class ShellNavigation {
public:
    virtual ~ShellNavigation() = default;

    // Puts a view on top of everything the entry object shows.
    virtual void addOnTop(const std::shared_ptr<platform::DisplayObject>& view) = 0;
    // Takes a view off the entry object's display; one that is not shown is ignored.
    virtual void removeFromDisplay(const platform::DisplayObject& view) = 0;

    // The login screen (its light animation stopped), the registration form and the
    // first-figure screen off the display.
    virtual void removeLoginScreens() = 0;
    // The login screen, its light animation started, on the display.
    virtual void showLoginScreen() = 0;
    // Fills the own-account login screen's name and password fields.
    virtual void fillLoginScreen(const std::string& userName, const std::string& passWord) = 0;

    // Starts the web login through the click guard (nothing while a login is under way).
    virtual void startLogin() = 0;
    // The login road's service-info request; its reply goes on by edition.
    virtual void getServerInfoLogin() = 0;
    // The occupancy request of the edition; its reply shows the room-type screen.
    virtual void requestRoomOccupancy() = 0;

    virtual void quitApplication() = 0;
};

}  // namespace zado::roles
