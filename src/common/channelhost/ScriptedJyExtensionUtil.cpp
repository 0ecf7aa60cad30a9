/*
 * Answers the game's account calls from a scripted account instead of a live SDK. Login, check and
 * creation pass this object and one shared set of event names to the account, while an account
 * switch is answered with its own event.
 */
#include "common/channelhost/ScriptedJyExtensionUtil.h"

#include "common/channelevent/ChannelUtilEventName.h"

namespace common::channelhost {
namespace {

using channelevent::ChannelUtilEventName;

// Position decides each name's role: login first, failed login second, the ShowJyZhuceUI one
// third.
const ScriptedChannelAccount::AccountEvents kEvents{ChannelUtilEventName::JyUserLoginEvent,
                                                    ChannelUtilEventName::JyUserLoginFaildEvent,
                                                    ChannelUtilEventName::ShowJyZhuceUIEvent};

}  // namespace

void ScriptedJyExtensionUtil::login() {
    account_.record("login");
    account_.login(*this, kEvents);
}

void ScriptedJyExtensionUtil::checkJyUserInfo() {
    account_.check(*this, kEvents);
}

void ScriptedJyExtensionUtil::sendJyGameHallMobilePlimZadoRequest(const std::string& nickname,
                                                                  const std::string& sex) {
    account_.createThenAnswer(*this, kEvents, nickname, sex);
}

// Starts on the SDK's side rather than as a game call, so no call is recorded here.
void ScriptedJyExtensionUtil::changeAccount() {
    account_.answer(*this, ChannelUtilEventName::ChangeAccountEvent);
}

}  // namespace common::channelhost
