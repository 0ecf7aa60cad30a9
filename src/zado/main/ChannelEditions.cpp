/*
 * Turns the steps of the channel login into calls on one edition's utility. A step takes its entry
 * from the edition's row in ChannelEditionCalls and hands it to run(), which goes through call()
 * to guarded(), so a missing entry, a missing utility or a std::exception all end as false. A
 * utility has to arrive through handIn() before a step can reach it. The rows hold what differs
 * between editions; the template code only reads them.
 */
#include "zado/main/ChannelEditions.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/util/StringUtil.h"

namespace zado::main {

using ::common::channelevent::FenwaExtensionUtil;
using ::common::channelevent::JyExtensionUtil;
using ::common::channelevent::OstrelExtensionUtil;
using ::common::channelevent::PalvexExtensionUtil;
using ::common::channelevent::RundoExtensionUtil;

// False means that the step did not finish. The reason goes to the log only, and a step that threw
// may already have done part of its work.
bool ChannelEdition::guarded(const char* what, bool held, const std::function<void()>& step) {
    if (!held) {
        ZADO_LOG(Debug, "channel login: no utility handed in for " << what);
        return false;
    }
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        ZADO_LOG(Debug, "channel login: " << what << " failed: " << failure.what());
        return false;
    }
}

template <typename Util>
template <typename Member, typename... Args>
bool UtilityEdition<Util>::run(const UtilityCall<Member>& step, const Args&... args) const {
    // An empty entry is not logged, yet gives the same false as a failed call; checkUserInfo()
    // looks at the member itself to tell the two apart.
    if (step.member == nullptr) {
        return false;
    }
    return call(step.name, [&step, &args...](Util& held) { (held.*step.member)(args...); });
}

template <typename Util>
void UtilityEdition<Util>::handIn(std::shared_ptr<Util> util, const std::string& serveUrl) {
    // Stored first because setServeUrl() works on util_; the other way round the address would go
    // to the previous utility or to none.
    util_ = std::move(util);
    setServeUrl(serveUrl);
}

template <typename Util>
void UtilityEdition<Util>::setServeUrl(const std::string& serveUrl) {
    call("setServeUrl", [&serveUrl](Util& held) { held.setServeUrl(serveUrl); });
}

template <typename Util>
bool UtilityEdition<Util>::checkUserInfo() {
    // An edition without this step counts as asked, so Palvex gives true here even before its
    // utility is handed in.
    return calls_.checkUserInfo.member == nullptr || run(calls_.checkUserInfo);
}

template <typename Util>
std::optional<ChannelEdition::UserInfo> UtilityEdition<Util>::userInfo() {
    const auto& step = calls_.userInfo;
    // Stays empty when the row has no entry, when no utility is held and when the getter throws.
    std::optional<UserInfo> info;
    if (step.member != nullptr) {
        call(step.name, [&step, &info](Util& held) { info = (held.*step.member)(); });
    }
    if (info && calls_.trimsUserName) {
        info.emplace(util::StringUtil::trim(info->getUserName()), info->getUserPwd());
    }
    return info;
}

template <typename Util>
void UtilityEdition<Util>::createAccount(const std::string& nickname, const std::string& sex) {
    run(calls_.createAccount, nickname, sex);
}

template <typename Util>
void UtilityEdition<Util>::login() {
    run(calls_.login);
}

template <typename Util>
bool UtilityEdition<Util>::quit() {
    // True only when the call went through and no event is to follow. Rundo: doSdkQuit returns,
    // quitEndsByEvent is false, result true. Ostrel: doSdkQuit returns, quitEndsByEvent is true,
    // result false.
    return run(calls_.quit) && !calls_.quitEndsByEvent;
}

template <typename Util>
void UtilityEdition<Util>::roomTypeScreenShown() {
    run(calls_.roomTypeScreenShown);
}

template <typename Util>
void UtilityEdition<Util>::gameServerLoggedIn(int userId) {
    run(calls_.setUid, userId);
}

template <typename Util>
void UtilityEdition<Util>::returnedToLogin() {
    run(calls_.stopActiveTimer);
}

template <typename Util>
bool UtilityEdition<Util>::handleBackKey() {
    if (!calls_.backKeyQuits) {
        return false;
    }
    // The result is dropped: the key counts as taken even when the utility could not be asked.
    run(calls_.quit);
    return true;
}

// The members are defined in this source and not in the header, so other sources link only against
// the kinds instantiated here; a further edition needs its own line.
template class UtilityEdition<OstrelExtensionUtil>;
template class UtilityEdition<PalvexExtensionUtil>;
template class UtilityEdition<FenwaExtensionUtil>;
template class UtilityEdition<RundoExtensionUtil>;
template class UtilityEdition<JyExtensionUtil>;

// Designated initializers must keep the order in which ChannelCalls declares its fields. An entry
// written as {} has a null member.
const ChannelCalls<OstrelExtensionUtil> ChannelEditionCalls::ostrel = {
    .checkUserInfo = {"checkOstrelUserInfo", &OstrelExtensionUtil::checkOstrelUserInfo},
    .userInfo = {"getostrelUserInfo", &OstrelExtensionUtil::getostrelUserInfo},
    .trimsUserName = true,
    .createAccount = {"getOstrelUserInfoByMyself", &OstrelExtensionUtil::getOstrelUserInfoByMyself},
    .login = {"doSdkLogin", &OstrelExtensionUtil::doSdkLogin},
    // The return to the login screen follows the utility's "OstrelQuitEvent".
    .quit = {"doSdkQuit", &OstrelExtensionUtil::doSdkQuit},
    .quitEndsByEvent = true,
    .backKeyQuits = false,
    .roomTypeScreenShown = {"doSdkAntiAddictionQuery",
                            &OstrelExtensionUtil::doSdkAntiAddictionQuery},
    .setUid = {},
    .stopActiveTimer = {"stopActiveTimer", &OstrelExtensionUtil::stopActiveTimer},
};

// With this row userInfo() gives none and login() does nothing; ChannelLogin takes the account
// from an event and starts the login through call().
const ChannelCalls<PalvexExtensionUtil> ChannelEditionCalls::palvex = {
    .checkUserInfo = {},
    .userInfo = {},
    .trimsUserName = false,
    .createAccount = {"sendHalvorGameHallMobileZado",
                      &PalvexExtensionUtil::sendHalvorGameHallMobileZado},
    .login = {},
    .quit = {"logout", &PalvexExtensionUtil::logout},
    .quitEndsByEvent = false,
    .backKeyQuits = false,
    .roomTypeScreenShown = {},
    .setUid = {},
    .stopActiveTimer = {},
};

// The one row with backKeyQuits set: the device key and the back button both end in gameExit.
const ChannelCalls<FenwaExtensionUtil> ChannelEditionCalls::fenwa = {
    .checkUserInfo = {"checkFenwaUserInfo", &FenwaExtensionUtil::checkFenwaUserInfo},
    .userInfo = {"getFenwaUserInfo", &FenwaExtensionUtil::getFenwaUserInfo},
    .trimsUserName = false,
    .createAccount = {"getFenwaUserInfoByMyself", &FenwaExtensionUtil::getFenwaUserInfoByMyself},
    .login = {"kxLogin", &FenwaExtensionUtil::kxLogin},
    // Quitting follows the utility's "game_exit_event".
    .quit = {"gameExit", &FenwaExtensionUtil::gameExit},
    .quitEndsByEvent = true,
    .backKeyQuits = true,
    .roomTypeScreenShown = {},
    .setUid = {"setUid", &FenwaExtensionUtil::setUid},
    .stopActiveTimer = {"stopActiveTimer", &FenwaExtensionUtil::stopActiveTimer},
};

const ChannelCalls<RundoExtensionUtil> ChannelEditionCalls::rundo = {
    .checkUserInfo = {"checkRundoUserInfo", &RundoExtensionUtil::checkRundoUserInfo},
    .userInfo = {"getRundoUserInfo", &RundoExtensionUtil::getRundoUserInfo},
    .trimsUserName = false,
    .createAccount = {"sendRundoGameHallMobilePlimZadoRequest",
                      &RundoExtensionUtil::sendRundoGameHallMobilePlimZadoRequest},
    .login = {"doSdkLogin", &RundoExtensionUtil::doSdkLogin},
    .quit = {"doSdkQuit", &RundoExtensionUtil::doSdkQuit},
    .quitEndsByEvent = false,
    .backKeyQuits = false,
    .roomTypeScreenShown = {},
    .setUid = {"setUid", &RundoExtensionUtil::setUid},
    .stopActiveTimer = {},
};

const ChannelCalls<JyExtensionUtil> ChannelEditionCalls::jy = {
    .checkUserInfo = {"checkJyUserInfo", &JyExtensionUtil::checkJyUserInfo},
    .userInfo = {"getJyUserInfo", &JyExtensionUtil::getJyUserInfo},
    .trimsUserName = false,
    .createAccount = {"sendJyGameHallMobilePlimZadoRequest",
                      &JyExtensionUtil::sendJyGameHallMobilePlimZadoRequest},
    .login = {"login", &JyExtensionUtil::login},
    .quit = {"exitSDK", &JyExtensionUtil::exitSDK},
    .quitEndsByEvent = false,
    .backKeyQuits = false,
    .roomTypeScreenShown = {},
    .setUid = {"setUid", &JyExtensionUtil::setUid},
    .stopActiveTimer = {},
};

}  // namespace zado::main
