#pragma once

#include <string>
#include <utility>

namespace common::channelevent {

// The credentials of the game account that a channel account is bound to, as the Ostrel,
// Fenwa, Rundo and Jy utilities give them after their login event.
class ChannelUserInfo {
public:
    ChannelUserInfo(std::string userName, std::string userPwd)
        : userName_(std::move(userName)), userPwd_(std::move(userPwd)) {}

    const std::string& getUserName() const { return userName_; }
    const std::string& getUserPwd() const { return userPwd_; }

private:
    std::string userName_;
    std::string userPwd_;
};

}  // namespace common::channelevent
