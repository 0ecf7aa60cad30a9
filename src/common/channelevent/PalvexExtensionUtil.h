#pragma once

#include <string>

#include "common/channelevent/ChannelExtensionUtil.h"

namespace common::channelevent {

// The Palvex channel's utility: it checks for the game account itself and hands its
// credentials over in "PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent".
class PalvexExtensionUtil : public ChannelExtensionUtil {
public:
    // Channel login through the Kibo messenger.
    virtual void kiboLogin() = 0;
    // Channel login through the Sorna chat app.
    virtual void qzLogin() = 0;
    // Creates the game account, then raises the complete event with its credentials.
    virtual void sendHalvorGameHallMobileZado(const std::string& nickname,
                                              const std::string& sex) = 0;
    virtual void logout() = 0;
};

}  // namespace common::channelevent
