#pragma once

#include <string>

#include "common/channelevent/ChannelExtensionUtil.h"
#include "common/channelevent/ChannelUserInfo.h"

namespace common::channelevent {

// The Jy channel's utility.
class JyExtensionUtil : public ChannelExtensionUtil {
public:
    // Channel login; on success "ShowLonginConnectEvent".
    virtual void login() = 0;
    // Answers with "JyUserLoginEvent", "ShowJyZhuceUIEvent" or "JyUserLoginFaildEvent".
    virtual void checkJyUserInfo() = 0;
    virtual void sendJyGameHallMobilePlimZadoRequest(const std::string& nickname,
                                                     const std::string& sex) = 0;
    virtual ChannelUserInfo getJyUserInfo() = 0;
    virtual void setUid(int uid) = 0;
    virtual void exitSDK() = 0;
};

}  // namespace common::channelevent
