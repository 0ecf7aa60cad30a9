#pragma once

#include <string>

#include "common/channelevent/ChannelExtensionUtil.h"
#include "common/channelevent/ChannelUserInfo.h"

namespace common::channelevent {

// The Rundo channel's utility.
class RundoExtensionUtil : public ChannelExtensionUtil {
public:
    // Channel login; on success "ShowLonginConnectEvent".
    virtual void doSdkLogin() = 0;
    // Answers with "RundoUserLoginEvent", "ShowRundoZhuceUIEvent" or "RundoUserLoginFaildEvent".
    virtual void checkRundoUserInfo() = 0;
    virtual void sendRundoGameHallMobilePlimZadoRequest(const std::string& nickname,
                                                        const std::string& sex) = 0;
    virtual ChannelUserInfo getRundoUserInfo() = 0;
    virtual void setUid(int uid) = 0;
    virtual void doSdkQuit() = 0;
};

}  // namespace common::channelevent
