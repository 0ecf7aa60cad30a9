#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/channelevent/ChannelEvent.h"
#include "common/channelevent/ChannelEventDispatcher.h"
#include "common/channelevent/ChannelUserInfo.h"
#include "common/channelhost/GameAccountRegistrar.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace common::channelhost {

// The channel SDK behind a scripted channel utility, for tests and for starting a channel
// edition on a machine without the channel's SDK. The channel login succeeds or fails as the
// script says; the channel account is bound to the game account of the script, or, when it has
// none, to the one that account creation registers on the web service. Every answer is an event
// raised on a later pass of the loop, as an SDK answers.
class ScriptedChannelAccount {
public:
    struct Script {
        bool channelLoginSucceeds = true;
        // The game account the channel account already has.
        std::optional<channelevent::ChannelUserInfo> boundAccount;
    };
    // The events of a utility that checks for the game account itself (Ostrel, Fenwa, Rundo,
    // Jy): the account is known, the channel login or the account creation failed, the
    // nickname form is wanted.
    struct AccountEvents {
        std::string login;
        std::string failed;
        std::string zhuce;
    };
    using Created = GameAccountRegistrar::Created;
    using Refused = GameAccountRegistrar::Refused;

    static constexpr std::size_t kPasswordLength = 10;

    ScriptedChannelAccount(GameAccountRegistrar& registrar, Script script,
                           platform::EventLoop& loop);

    void setServeUrl(const std::string& serveUrl);
    // The channel login: raises successType or failedType on util.
    void login(channelevent::ChannelEventDispatcher& util, const std::string& successType,
               const std::string& failedType);
    // The channel login of a checking utility: "ShowLonginConnectEvent" or the failure.
    void login(channelevent::ChannelEventDispatcher& util, const AccountEvents& events);
    // The account check: the login event when a game account is bound, else the form's.
    void check(channelevent::ChannelEventDispatcher& util, const AccountEvents& events);
    // Creates the account, then answers as after the check, or with the failure.
    void createThenAnswer(channelevent::ChannelEventDispatcher& util, const AccountEvents& events,
                          const std::string& nickname, const std::string& sex);
    // Registers a game account of that nickname and sex with a password of its own making.
    void create(const std::string& nickname, const std::string& sex, Created onCreated,
                Refused onRefused);
    // Raises an event on util on the next pass of the loop.
    void answer(channelevent::ChannelEventDispatcher& util,
                std::shared_ptr<const channelevent::ChannelEvent> event);
    void answer(channelevent::ChannelEventDispatcher& util, const std::string& type);

    bool channelLoginSucceeds() const { return script_.channelLoginSucceeds; }
    bool hasAccount() const { return script_.boundAccount.has_value(); }
    // The bound game account; throws when there is none.
    const channelevent::ChannelUserInfo& account() const;

    // The operations the shell called, in order ("setServeUrl http://...", "setUid 7", ...).
    void record(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    static std::string makePassword();

    Script script_;
    GameAccountRegistrar& registrar_;
    platform::EventLoop& loop_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::string serveUrl_;
    std::vector<platform::Subscription> answers_;
    std::vector<std::string> calls_;
};

}  // namespace common::channelhost
