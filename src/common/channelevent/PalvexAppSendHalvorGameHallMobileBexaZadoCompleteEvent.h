#pragma once

#include <string>
#include <utility>

#include "common/channelevent/ChannelEvent.h"
#include "common/util/PalvexSdkDefinitionEventName.h"

namespace common::channelevent {

// The Palvex utility has the game account of the channel account (found or just created):
// these are its credentials for the web login.
class PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent : public ChannelEvent {
public:
    PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent()
        : ChannelEvent(util::PalvexSdkDefinitionEventName::
                           PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent) {}

    const std::string& getUsername() const { return username_; }
    void setUsername(std::string username) { username_ = std::move(username); }
    const std::string& getPassword() const { return password_; }
    void setPassword(std::string password) { password_ = std::move(password); }

private:
    std::string username_;
    std::string password_;
};

}  // namespace common::channelevent
