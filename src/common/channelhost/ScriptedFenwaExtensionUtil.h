#pragma once

#include "common/channelevent/FenwaExtensionUtil.h"
#include "common/channelhost/ScriptedChannelAccount.h"

namespace common::channelhost {

// The Fenwa utility over a scripted channel account. An SDK that is not initialised at the
// hand-in reports "init_complete_event" on the next pass of the loop.
class ScriptedFenwaExtensionUtil : public channelevent::FenwaExtensionUtil {
public:
    ScriptedFenwaExtensionUtil(GameAccountRegistrar& registrar,
                               ScriptedChannelAccount::Script script, bool initialised,
                               platform::EventLoop& loop);

    void setServeUrl(const std::string& serveUrl) override { account_.setServeUrl(serveUrl); }
    int getIsInit() override { return initialised_ ? 1 : 0; }
    void kxLogin() override;
    void checkFenwaUserInfo() override;
    void getFenwaUserInfoByMyself(const std::string& nickname, const std::string& sex) override;
    channelevent::ChannelUserInfo getFenwaUserInfo() override { return account_.account(); }
    void setUid(int uid) override { account_.record("setUid " + std::to_string(uid)); }
    void gameExit() override;
    void logout() override { account_.record("logout"); }
    void stopActiveTimer() override { account_.record("stopActiveTimer"); }

    ScriptedChannelAccount& account() { return account_; }

private:
    ScriptedChannelAccount account_;
    bool initialised_;
};

}  // namespace common::channelhost
