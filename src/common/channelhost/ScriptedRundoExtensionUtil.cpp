/*
 * Forwards the SDK's account calls to a scripted account, with this object as the one that raises
 * the answers. A single set of event names serves login, check and creation alike.
 */
#include "common/channelhost/ScriptedRundoExtensionUtil.h"

#include "common/channelevent/ChannelUtilEventName.h"

namespace common::channelhost {
namespace {

using channelevent::ChannelUtilEventName;

// The order is the meaning: login, failed login, then the ShowRundoZhuceUI name.
const ScriptedChannelAccount::AccountEvents kEvents{ChannelUtilEventName::RundoUserLoginEvent,
                                                    ChannelUtilEventName::RundoUserLoginFaildEvent,
                                                    ChannelUtilEventName::ShowRundoZhuceUIEvent};

}  // namespace

// The call is recorded before the login starts, so it precedes whatever the login itself records.
void ScriptedRundoExtensionUtil::doSdkLogin() {
    account_.record("doSdkLogin");
    account_.login(*this, kEvents);
}

void ScriptedRundoExtensionUtil::checkRundoUserInfo() {
    account_.check(*this, kEvents);
}

void ScriptedRundoExtensionUtil::sendRundoGameHallMobilePlimZadoRequest(const std::string& nickname,
                                                                        const std::string& sex) {
    account_.createThenAnswer(*this, kEvents, nickname, sex);
}

}  // namespace common::channelhost
