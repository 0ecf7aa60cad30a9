/*
 * Backs the utility's interface with one scripted account that it owns. Login, check and creation
 * are passed on for an answer, while setting the uid and quitting only leave a record.
 */
#pragma once

#include "common/channelevent/RundoExtensionUtil.h"
#include "common/channelhost/ScriptedChannelAccount.h"

namespace common::channelhost {

// The Rundo utility over a scripted channel account.
class ScriptedRundoExtensionUtil : public channelevent::RundoExtensionUtil {
public:
    // The script is moved into the account; the registrar and the loop are passed by reference and
    // stay with the caller.
    ScriptedRundoExtensionUtil(GameAccountRegistrar& registrar,
                               ScriptedChannelAccount::Script script, platform::EventLoop& loop)
        : account_(registrar, std::move(script), loop) {}

    void setServeUrl(const std::string& serveUrl) override { account_.setServeUrl(serveUrl); }
    void doSdkLogin() override;
    void checkRundoUserInfo() override;
    void sendRundoGameHallMobilePlimZadoRequest(const std::string& nickname,
                                                const std::string& sex) override;
    channelevent::ChannelUserInfo getRundoUserInfo() override { return account_.account(); }
    void setUid(int uid) override { account_.record("setUid " + std::to_string(uid)); }
    // Only recorded: no event is raised from here.
    void doSdkQuit() override { account_.record("doSdkQuit"); }

    // Refers to the member, not a copy, so changes made through it affect this utility's later
    // answers.
    ScriptedChannelAccount& account() { return account_; }

private:
    ScriptedChannelAccount account_;
};

}  // namespace common::channelhost
