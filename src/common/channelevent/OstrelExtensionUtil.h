#pragma once

#include <string>

#include "common/channelevent/ChannelExtensionUtil.h"
#include "common/channelevent/ChannelUserInfo.h"

namespace common::channelevent {

// The Ostrel channel's utility.
class OstrelExtensionUtil : public ChannelExtensionUtil {
public:
    virtual void doSdkInit() = 0;
    // Channel login; on success "ShowLonginConnectEvent".
    virtual void doSdkLogin() = 0;
    // Answers with "OstrelUserLoginEvent", "ShowOstrelZhuceUIEvent" or
    // "OstrelUserLoginFaildEvent".
    virtual void checkOstrelUserInfo() = 0;
    // Creates the game account, then answers as after the check.
    virtual void getOstrelUserInfoByMyself(const std::string& nickname, const std::string& sex) = 0;
    virtual ChannelUserInfo getostrelUserInfo() = 0;
    virtual void doSdkAntiAddictionQuery() = 0;
    // Raises "OstrelQuitEvent" when the player is to return to the login screen.
    virtual void doSdkQuit() = 0;
    virtual void stopActiveTimer() = 0;
};

}  // namespace common::channelevent
