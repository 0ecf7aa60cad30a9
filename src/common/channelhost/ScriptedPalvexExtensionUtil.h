#pragma once

#include "common/channelevent/PalvexExtensionUtil.h"
#include "common/channelhost/ScriptedChannelAccount.h"

namespace common::channelhost {

// The Palvex utility over a scripted channel account: after the channel login it looks for the
// game account itself and hands its credentials over in the complete event.
class ScriptedPalvexExtensionUtil : public channelevent::PalvexExtensionUtil {
public:
    ScriptedPalvexExtensionUtil(GameAccountRegistrar& registrar,
                                ScriptedChannelAccount::Script script, platform::EventLoop& loop)
        : account_(registrar, std::move(script), loop) {}

    void setServeUrl(const std::string& serveUrl) override { account_.setServeUrl(serveUrl); }
    void kiboLogin() override { channelLogin("kiboLogin"); }
    void qzLogin() override { channelLogin("qzLogin"); }
    void sendHalvorGameHallMobileZado(const std::string& nickname, const std::string& sex) override;
    void logout() override { account_.record("logout"); }

    ScriptedChannelAccount& account() { return account_; }

private:
    void channelLogin(const char* call);
    void answerAccount();
    void refuse(const std::string& prompt);

    ScriptedChannelAccount account_;
};

}  // namespace common::channelhost
