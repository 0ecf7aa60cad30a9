/*
 * Puts one owned scripted account behind the utility's interface. Initialisation, the
 * anti-addiction query and stopping the timer leave only a record, whereas login, check, creation
 * and quit are passed on for an answer.
 */
#pragma once

#include "common/channelevent/OstrelExtensionUtil.h"
#include "common/channelhost/ScriptedChannelAccount.h"

namespace common::channelhost {

// The Ostrel utility over a scripted channel account.
class ScriptedOstrelExtensionUtil : public channelevent::OstrelExtensionUtil {
public:
    // Takes over the script by move; the registrar and the loop are still owned by the caller.
    ScriptedOstrelExtensionUtil(GameAccountRegistrar& registrar,
                                ScriptedChannelAccount::Script script, platform::EventLoop& loop)
        : account_(registrar, std::move(script), loop) {}

    void setServeUrl(const std::string& serveUrl) override { account_.setServeUrl(serveUrl); }
    void doSdkInit() override { account_.record("doSdkInit"); }
    void doSdkLogin() override;
    void checkOstrelUserInfo() override;
    void getOstrelUserInfoByMyself(const std::string& nickname, const std::string& sex) override;
    // The lower-case "o" has to match the base class, or override would not compile. The result is
    // returned by value.
    channelevent::ChannelUserInfo getostrelUserInfo() override { return account_.account(); }
    void doSdkAntiAddictionQuery() override { account_.record("doSdkAntiAddictionQuery"); }
    void doSdkQuit() override;
    void stopActiveTimer() override { account_.record("stopActiveTimer"); }

    ScriptedChannelAccount& account() { return account_; }

private:
    ScriptedChannelAccount account_;
};

}  // namespace common::channelhost
