#pragma once

#include <string>

#include "common/channelevent/ChannelExtensionUtil.h"
#include "common/channelevent/ChannelUserInfo.h"

namespace common::channelevent {

// The Fenwa channel's utility.
class FenwaExtensionUtil : public ChannelExtensionUtil {
public:
    // 1 when the SDK is already initialised; otherwise "init_complete_event" follows.
    virtual int getIsInit() = 0;
    // Channel login; on success "ShowLonginConnectEvent".
    virtual void kxLogin() = 0;
    // Answers with "FenwaUserLoginEvent", "ShowFenwaZhuceUIEvent" or "FenwaUserLoginFaildEvent".
    virtual void checkFenwaUserInfo() = 0;
    virtual void getFenwaUserInfoByMyself(const std::string& nickname, const std::string& sex) = 0;
    virtual ChannelUserInfo getFenwaUserInfo() = 0;
    virtual void setUid(int uid) = 0;
    // Raises "game_exit_event" when the game is to end.
    virtual void gameExit() = 0;
    virtual void logout() = 0;
    virtual void stopActiveTimer() = 0;
};

}  // namespace common::channelevent
