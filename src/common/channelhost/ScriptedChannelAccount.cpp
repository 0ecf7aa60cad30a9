#include "common/channelhost/ScriptedChannelAccount.h"

#include <stdexcept>
#include <utility>

#include "common/channelevent/ChannelUtilEventName.h"
#include "platform/random/Random.h"

namespace common::channelhost {

ScriptedChannelAccount::ScriptedChannelAccount(GameAccountRegistrar& registrar, Script script,
                                               platform::EventLoop& loop)
    : script_(std::move(script)), registrar_(registrar), loop_(loop) {}

void ScriptedChannelAccount::setServeUrl(const std::string& serveUrl) {
    serveUrl_ = serveUrl;
    record("setServeUrl " + serveUrl);
}

void ScriptedChannelAccount::login(channelevent::ChannelEventDispatcher& util,
                                   const std::string& successType, const std::string& failedType) {
    answer(util, script_.channelLoginSucceeds ? successType : failedType);
}

void ScriptedChannelAccount::login(channelevent::ChannelEventDispatcher& util,
                                   const AccountEvents& events) {
    login(util, channelevent::ChannelUtilEventName::ShowLonginConnectEvent, events.failed);
}

void ScriptedChannelAccount::check(channelevent::ChannelEventDispatcher& util,
                                   const AccountEvents& events) {
    answer(util, hasAccount() ? events.login : events.zhuce);
}

void ScriptedChannelAccount::createThenAnswer(channelevent::ChannelEventDispatcher& util,
                                              const AccountEvents& events,
                                              const std::string& nickname, const std::string& sex) {
    create(
        nickname, sex, [this, &util, events] { answer(util, events.login); },
        [this, &util, events](const std::string&) { answer(util, events.failed); });
}

void ScriptedChannelAccount::create(const std::string& nickname, const std::string& sex,
                                    Created onCreated, Refused onRefused) {
    record("create " + nickname + " " + sex);
    const GameAccountRegistrar::Account account{nickname, makePassword(), sex};
    // The registrar outlives this account: a reply after it is gone must not reach it.
    std::weak_ptr<const bool> alive = alive_;
    registrar_.registerAccount(
        serveUrl_, account,
        [this, alive, account, onCreated = std::move(onCreated)] {
            if (alive.expired()) {
                return;
            }
            script_.boundAccount.emplace(account.userName, account.passWord);
            onCreated();
        },
        [alive, onRefused = std::move(onRefused)](const std::string& prompt) {
            if (!alive.expired()) {
                onRefused(prompt);
            }
        });
}

void ScriptedChannelAccount::answer(channelevent::ChannelEventDispatcher& util,
                                    std::shared_ptr<const channelevent::ChannelEvent> event) {
    answers_.push_back(
        loop_.callLater(0, [&util, event = std::move(event)] { util.dispatchEvent(*event); }));
}

void ScriptedChannelAccount::answer(channelevent::ChannelEventDispatcher& util,
                                    const std::string& type) {
    answer(util, std::make_shared<channelevent::ChannelEvent>(type));
}

const channelevent::ChannelUserInfo& ScriptedChannelAccount::account() const {
    if (!script_.boundAccount) {
        throw std::logic_error("the channel account has no game account");
    }
    return *script_.boundAccount;
}

std::string ScriptedChannelAccount::makePassword() {
    static constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
    std::string password;
    for (std::size_t i = 0; i < kPasswordLength; ++i) {
        password += kAlphabet[static_cast<std::size_t>(platform::Random::next() *
                                                       static_cast<double>(kAlphabet.size()))];
    }
    return password;
}

}  // namespace common::channelhost
