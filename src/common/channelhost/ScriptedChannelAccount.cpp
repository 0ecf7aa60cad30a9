#include "common/channelhost/ScriptedChannelAccount.h"

#include <stdexcept>
#include <utility>

#include "common/channelevent/ChannelUtilEventName.h"
#include "platform/loop/EventLoop.h"
#include "platform/random/Random.h"
#include "zado/main/AccountRegistration.h"
#include "zado/main/RegistrationRequest.h"

namespace common::channelhost {

ScriptedChannelAccount::ScriptedChannelAccount(platform::HttpClient& http, Script script)
    : script_(std::move(script)), poster_(http) {}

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
    zado::main::RegistrationRequest::Account account{nickname, makePassword(), sex, "", "", ""};
    const auto envelope = zado::main::RegistrationRequest::envelope(account);
    poster_.post(
        serveUrl_, zado::main::RegistrationRequest::kPath, envelope,
        [this, account, onCreated, onRefused](const std::string& body) {
            const auto code = zado::main::RegistrationRequest::replyCode(body);
            if (code == zado::main::RegistrationRequest::kSuccess) {
                script_.boundAccount.emplace(account.userName, account.passWord);
                onCreated();
                return;
            }
            onRefused(code ? zado::main::AccountRegistration::refusalPrompt(*code).value_or(
                                 "账号创建失败")
                           : "账号创建失败");
        },
        [onRefused] { onRefused("请检查网络是否已经连接"); });
}

void ScriptedChannelAccount::answer(channelevent::ChannelEventDispatcher& util,
                                    std::shared_ptr<const channelevent::ChannelEvent> event) {
    answers_.push_back(platform::EventLoop::current().callLater(
        0, [&util, event = std::move(event)] { util.dispatchEvent(*event); }));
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
