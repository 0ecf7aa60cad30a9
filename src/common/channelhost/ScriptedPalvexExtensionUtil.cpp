/*
 * Runs a channel login and the search for a game account as one sequence. A login that succeeds
 * ends in the complete event with the credentials or in the request for the registration form;
 * creating an account ends in the same complete event or in a prompt followed by quit.
 */
#include "common/channelhost/ScriptedPalvexExtensionUtil.h"

#include "common/channelevent/ChannelUtilEventName.h"
#include "common/channelevent/PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent.h"
#include "common/channelevent/PalvexAppShowPromptMessageEvent.h"

namespace common::channelhost {

using channelevent::ChannelUtilEventName;

// call is the name of the public entry point, so the record tells the two logins apart although
// they share this path.
void ScriptedPalvexExtensionUtil::channelLogin(const char* call) {
    account_.record(call);
    account_.login(*this, ChannelUtilEventName::PalvexLoginSuccessEvent,
                   ChannelUtilEventName::PalvexQuitEvent);
    // login was already given the quit event for a failure, so nothing more is answered here.
    if (!account_.channelLoginSucceeds()) {
        return;
    }
    if (account_.hasAccount()) {
        answerAccount();
    } else {
        account_.answer(*this, ChannelUtilEventName::ShowPalvexZhuceUIEvent);
    }
}

void ScriptedPalvexExtensionUtil::sendHalvorGameHallMobileZado(const std::string& nickname,
                                                               const std::string& sex) {
    account_.create(
        nickname, sex, [this] { answerAccount(); },
        [this](const std::string& prompt) { refuse(prompt); });
}

// Shared by a login that finds an account and by a successful creation, so listeners get the
// credentials in the same form from both.
void ScriptedPalvexExtensionUtil::answerAccount() {
    auto complete =
        std::make_shared<channelevent::PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent>();
    complete->setUsername(account_.account().getUserName());
    complete->setPassword(account_.account().getUserPwd());
    account_.answer(*this, std::move(complete));
}

// The prompt goes out before the quit event, so the reason is handed over ahead of the end of the
// attempt.
void ScriptedPalvexExtensionUtil::refuse(const std::string& prompt) {
    auto message = std::make_shared<channelevent::PalvexAppShowPromptMessageEvent>();
    message->setMess(prompt);
    account_.answer(*this, std::move(message));
    account_.answer(*this, ChannelUtilEventName::PalvexQuitEvent);
}

}  // namespace common::channelhost
