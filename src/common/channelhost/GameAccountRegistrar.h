#pragma once

#include <functional>
#include <string>

namespace common::channelhost {

// The web service's account registration, as a scripted channel SDK uses it to create the game
// account that a channel account is bound to.
class GameAccountRegistrar {
public:
    struct Account {
        std::string userName;
        std::string passWord;
        std::string sex;
    };
    using Created = std::function<void()>;
    using Refused = std::function<void(const std::string& prompt)>;

    virtual ~GameAccountRegistrar() = default;
    // Registers the account on the service at that address; exactly one of the two follows.
    virtual void registerAccount(const std::string& serveUrl, const Account& account,
                                 Created onCreated, Refused onRefused) = 0;
};

}  // namespace common::channelhost
