/*
 * Turns SDK account calls into requests to a scripted account, naming the events to raise on this
 * object. Login, check and creation share one set of names; quitting has an event of its own.
 */
#include "common/channelhost/ScriptedOstrelExtensionUtil.h"

#include "common/channelevent/ChannelUtilEventName.h"

namespace common::channelhost {

using channelevent::ChannelUtilEventName;

namespace {

// Filled by position: login, failed login, then the ShowOstrelZhuceUI name.
const ScriptedChannelAccount::AccountEvents kEvents{ChannelUtilEventName::OstrelUserLoginEvent,
                                                    ChannelUtilEventName::OstrelUserLoginFaildEvent,
                                                    ChannelUtilEventName::ShowOstrelZhuceUIEvent};

}  // namespace

void ScriptedOstrelExtensionUtil::doSdkLogin() {
    account_.record("doSdkLogin");
    account_.login(*this, kEvents);
}

void ScriptedOstrelExtensionUtil::checkOstrelUserInfo() {
    account_.check(*this, kEvents);
}

void ScriptedOstrelExtensionUtil::getOstrelUserInfoByMyself(const std::string& nickname,
                                                            const std::string& sex) {
    account_.createThenAnswer(*this, kEvents, nickname, sex);
}

// Unlike a call that is only recorded, quitting is also answered, so a listener for
// OstrelQuitEvent gets its reply.
void ScriptedOstrelExtensionUtil::doSdkQuit() {
    account_.record("doSdkQuit");
    account_.answer(*this, ChannelUtilEventName::OstrelQuitEvent);
}

}  // namespace common::channelhost
