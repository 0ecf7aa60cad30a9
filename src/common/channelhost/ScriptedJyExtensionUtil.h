/*
 * Maps the utility's interface onto one scripted account that the object owns. Some calls are only
 * written to the account's record, others go on to be answered through events, and the user info
 * is read straight from the account.
 */
#pragma once

#include "common/channelevent/JyExtensionUtil.h"
#include "common/channelhost/ScriptedChannelAccount.h"

namespace common::channelhost {

// The Jy utility over a scripted channel account.
class ScriptedJyExtensionUtil : public channelevent::JyExtensionUtil {
public:
    // The script is taken by value and moved on; the registrar and the loop remain the caller's.
    ScriptedJyExtensionUtil(GameAccountRegistrar& registrar, ScriptedChannelAccount::Script script,
                            platform::EventLoop& loop)
        : account_(registrar, std::move(script), loop) {}

    void setServeUrl(const std::string& serveUrl) override { account_.setServeUrl(serveUrl); }
    void login() override;
    void checkJyUserInfo() override;
    void sendJyGameHallMobilePlimZadoRequest(const std::string& nickname,
                                             const std::string& sex) override;
    channelevent::ChannelUserInfo getJyUserInfo() override { return account_.account(); }
    // The uid becomes part of the recorded text: 7 gives "setUid 7".
    void setUid(int uid) override { account_.record("setUid " + std::to_string(uid)); }
    void exitSDK() override { account_.record("exitSDK"); }
    // The player switched to another channel account in the SDK.
    void changeAccount();

    // A reference to the member itself, valid only while this utility lives.
    ScriptedChannelAccount& account() { return account_; }

private:
    ScriptedChannelAccount account_;
};

}  // namespace common::channelhost
