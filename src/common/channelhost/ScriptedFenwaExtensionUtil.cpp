#include "common/channelhost/ScriptedFenwaExtensionUtil.h"

#include "common/channelevent/ChannelUtilEventName.h"
#include "common/channelevent/FenwaInitCompleteEvent.h"
#include "common/util/FenwaSdkDefinitionEventName.h"

namespace common::channelhost {

using channelevent::ChannelUtilEventName;

namespace {

const ScriptedChannelAccount::AccountEvents kEvents{ChannelUtilEventName::FenwaUserLoginEvent,
                                                    ChannelUtilEventName::FenwaUserLoginFaildEvent,
                                                    ChannelUtilEventName::ShowFenwaZhuceUIEvent};

}  // namespace

ScriptedFenwaExtensionUtil::ScriptedFenwaExtensionUtil(GameAccountRegistrar& registrar,
                                                       ScriptedChannelAccount::Script script,
                                                       bool initialised, platform::EventLoop& loop)
    : account_(registrar, std::move(script), loop), initialised_(initialised) {
    if (!initialised_) {
        auto initComplete = std::make_shared<channelevent::FenwaInitCompleteEvent>();
        initComplete->setResultCode("0");
        account_.answer(*this, std::move(initComplete));
    }
}

void ScriptedFenwaExtensionUtil::kxLogin() {
    account_.record("kxLogin");
    account_.login(*this, kEvents);
}

void ScriptedFenwaExtensionUtil::checkFenwaUserInfo() {
    account_.check(*this, kEvents);
}

void ScriptedFenwaExtensionUtil::getFenwaUserInfoByMyself(const std::string& nickname,
                                                          const std::string& sex) {
    account_.createThenAnswer(*this, kEvents, nickname, sex);
}

void ScriptedFenwaExtensionUtil::gameExit() {
    account_.record("gameExit");
    account_.answer(*this, util::FenwaSdkDefinitionEventName::GAME_EXIT_EVENT);
}

}  // namespace common::channelhost
