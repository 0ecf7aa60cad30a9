#include "zado/main/ChannelLogin.h"

#include <exception>
#include <utility>

#include "common/channelevent/ChannelUtilEventName.h"
#include "common/channelevent/PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent.h"
#include "common/channelevent/PalvexAppShowPromptMessageEvent.h"
#include "common/util/FenwaSdkDefinitionEventName.h"
#include "common/util/PalvexSdkDefinitionEventName.h"
#include "platform/log/Log.h"
#include "zado/main/RoomChoice.h"
#include "zado/main/ServiceInfoRequest.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/Edition.h"
#include "zado/util/StringUtil.h"

namespace zado::main {
namespace {

using ::common::channelevent::ChannelEvent;
using ::common::channelevent::ChannelExtensionUtil;
using ::common::channelevent::ChannelUserInfo;
using ::common::channelevent::ChannelUtilEventName;
using ::common::channelevent::PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent;
using ::common::channelevent::PalvexAppShowPromptMessageEvent;
using ::common::util::FenwaSdkDefinitionEventName;
using ::common::util::PalvexSdkDefinitionEventName;
using ui::shell::OstrelLoginUI;
using ui::shell::RegisterForOstrelUI;

using util::Edition;
using Id = Edition::Id;

Id edition() {
    return Edition::current().id;
}

}  // namespace

ChannelLogin::ChannelLogin(ShellState& state, roles::ShellFeedback& feedback,
                           roles::ShellNavigation& navigation, roles::SocketRoad& socketRoad)
    : state_(state), feedback_(feedback), navigation_(navigation), socketRoad_(socketRoad) {}

const std::shared_ptr<OstrelLoginUI>& ChannelLogin::loginScreen() {
    if (loginScreen_) {
        return loginScreen_;
    }
    loginScreen_ = std::make_shared<OstrelLoginUI>(util::ApplicationConst::GAMETYPE,
                                                   Edition::current().loginButtons);
    listeners_.push_back(loginScreen_->addEventListener(OstrelLoginUI::kTryToOstrelUserLoginEvent,
                                                        [this] { tryToOstrelUserLoginEvent(); }));
    listeners_.push_back(
        loginScreen_->addEventListener(OstrelLoginUI::kTryToKiboUserLoginEvent,
                                       [this] { tryToPalvexUserLogin(&PalvexUtil::kiboLogin); }));
    listeners_.push_back(
        loginScreen_->addEventListener(OstrelLoginUI::kTryToSornaUserLoginEvent,
                                       [this] { tryToPalvexUserLogin(&PalvexUtil::qzLogin); }));

    nicknameForm_ = std::make_shared<RegisterForOstrelUI>();
    ui::shell::DialogParts::centreOnDesignArea(*nicknameForm_);
    listeners_.push_back(nicknameForm_->addEventListener(RegisterForOstrelUI::kOstrelUserZhuceEvent,
                                                         [this] { ostrelUserZhuceEvent(); }));
    return loginScreen_;
}

template <typename Util, typename Call>
bool ChannelLogin::callUtil(const std::shared_ptr<Util>& util, const char* what, Call call) {
    const std::shared_ptr<Util> held = util;
    if (!held) {
        ZADO_LOG(Debug, "channel login: no utility handed in for " << what);
        return false;
    }
    try {
        call(*held);
        return true;
    } catch (const std::exception& failure) {
        ZADO_LOG(Debug, "channel login: " << what << " failed: " << failure.what());
        return false;
    }
}

template <typename Util>
void ChannelLogin::handIn(std::shared_ptr<Util>& slot, std::shared_ptr<Util> util) {
    slot = std::move(util);
    callUtil(slot, "setServeUrl", [this](Util& held) { held.setServeUrl(state_.serveUrl); });
}

void ChannelLogin::listen(ChannelExtensionUtil& util, const std::string& type,
                          std::function<void(const ChannelEvent&)> handler) {
    listeners_.push_back(util.addEventListener(type, std::move(handler)));
}

void ChannelLogin::listenForLogin(ChannelExtensionUtil& util, const std::string& loginEvent,
                                  const std::string& failedEvent, const std::string& zhuceEvent) {
    listen(util, ChannelUtilEventName::ShowLonginConnectEvent,
           [this](const ChannelEvent&) { showLonginConnect(); });
    listen(util, loginEvent, [this](const ChannelEvent&) { ostrelUserLoginEvent(); });
    listen(util, failedEvent, [this](const ChannelEvent&) { ostrelUserLoginFaildEvent(); });
    listen(util, zhuceEvent, [this](const ChannelEvent&) { showOstrelZhuceUIEvent(); });
}

void ChannelLogin::listenForPrompts(ChannelExtensionUtil& util) {
    listen(util, PalvexSdkDefinitionEventName::PalvexAppShowPromptMessageEvent,
           [this](const ChannelEvent& event) { showPromptMessage(event); });
}

void ChannelLogin::setostrelExtensionUtil(std::shared_ptr<OstrelUtil> util) {
    if (!util) {
        return;
    }
    handIn(ostrel_, std::move(util));
    listenForLogin(*ostrel_, ChannelUtilEventName::OstrelUserLoginEvent,
                   ChannelUtilEventName::OstrelUserLoginFaildEvent,
                   ChannelUtilEventName::ShowOstrelZhuceUIEvent);
    listen(*ostrel_, ChannelUtilEventName::OstrelQuitEvent,
           [this](const ChannelEvent&) { ostrelQuitEvent(); });
    callUtil(ostrel_, "doSdkInit", [](OstrelUtil& held) { held.doSdkInit(); });
}

void ChannelLogin::setPalvexExtensionUtil(std::shared_ptr<PalvexUtil> util) {
    if (!util) {
        return;
    }
    handIn(palvex_, std::move(util));
    listen(*palvex_, ChannelUtilEventName::ShowPalvexZhuceUIEvent,
           [this](const ChannelEvent&) { showOstrelZhuceUIEvent(); });
    listen(*palvex_,
           PalvexSdkDefinitionEventName::PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent,
           [this](const ChannelEvent& event) { palvexAccountComplete(event); });
    listen(*palvex_, ChannelUtilEventName::PalvexLoginSuccessEvent,
           [this](const ChannelEvent&) { palvexLoginSuccessEvent(); });
    listen(*palvex_, ChannelUtilEventName::PalvexQuitEvent,
           [this](const ChannelEvent&) { ostrelUserLoginFaildEvent(); });
    listenForPrompts(*palvex_);
}

void ChannelLogin::setFenwaExtensionUtil(std::shared_ptr<FenwaUtil> util) {
    if (!util) {
        return;
    }
    handIn(fenwa_, std::move(util));
    listenForLogin(*fenwa_, ChannelUtilEventName::FenwaUserLoginEvent,
                   ChannelUtilEventName::FenwaUserLoginFaildEvent,
                   ChannelUtilEventName::ShowFenwaZhuceUIEvent);
    listenForPrompts(*fenwa_);
    listen(*fenwa_, FenwaSdkDefinitionEventName::INIT_COMPLETE,
           [this](const ChannelEvent&) { fenwaInitComplete(); });
    listen(*fenwa_, FenwaSdkDefinitionEventName::SESSION_INVALID_EVENT,
           [this](const ChannelEvent&) { sessionInvalidEvent(); });
    listen(*fenwa_, FenwaSdkDefinitionEventName::GAME_EXIT_EVENT,
           [this](const ChannelEvent&) { gameExitComplete(); });
    int isInit = 0;
    if (callUtil(fenwa_, "getIsInit", [&isInit](FenwaUtil& held) { isInit = held.getIsInit(); }) &&
        isInit == 1) {
        clickFenwaLoginBtn();
    }
}

void ChannelLogin::setRundoExtensionUtil(std::shared_ptr<RundoUtil> util) {
    if (!util) {
        return;
    }
    handIn(rundo_, std::move(util));
    listenForLogin(*rundo_, ChannelUtilEventName::RundoUserLoginEvent,
                   ChannelUtilEventName::RundoUserLoginFaildEvent,
                   ChannelUtilEventName::ShowRundoZhuceUIEvent);
    listenForPrompts(*rundo_);
    clickRundoLoginBtn();
}

void ChannelLogin::setJyExtensionUtil(std::shared_ptr<JyUtil> util) {
    if (!util) {
        return;
    }
    handIn(jy_, std::move(util));
    listenForLogin(*jy_, ChannelUtilEventName::JyUserLoginEvent,
                   ChannelUtilEventName::JyUserLoginFaildEvent,
                   ChannelUtilEventName::ShowJyZhuceUIEvent);
    listenForPrompts(*jy_);
    listen(*jy_, ChannelUtilEventName::ChangeAccountEvent,
           [this](const ChannelEvent&) { changeAccountEvent(); });
}

void ChannelLogin::clickFenwaLoginBtn() {
    callUtil(fenwa_, "kxLogin", [](FenwaUtil& held) { held.kxLogin(); });
}

void ChannelLogin::clickRundoLoginBtn() {
    callUtil(rundo_, "doSdkLogin", [](RundoUtil& held) { held.doSdkLogin(); });
}

void ChannelLogin::clickJyLoginBtn() {
    callUtil(jy_, "login", [](JyUtil& held) { held.login(); });
}

ChannelExtensionUtil* ChannelLogin::currentUtil() const {
    switch (edition()) {
        case Id::Ostrel:
            return ostrel_.get();
        case Id::Palvex:
            return palvex_.get();
        case Id::Fenwa:
            return fenwa_.get();
        case Id::Rundo:
            return rundo_.get();
        case Id::Jy:
            return jy_.get();
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
    return nullptr;
}

void ChannelLogin::serviceUrlChanged(const std::string& serveUrl) {
    ChannelExtensionUtil* util = currentUtil();
    if (!util) {
        return;
    }
    try {
        util->setServeUrl(serveUrl);
    } catch (const std::exception& failure) {
        ZADO_LOG(Debug, "channel login: setServeUrl failed: " << failure.what());
    }
}

bool ChannelLogin::continueAfterServiceInfo() {
    if (!Edition::current().checksAccount) {
        return false;
    }
    checkUserInfo();
    return true;
}

void ChannelLogin::checkUserInfo() {
    bool called = true;
    switch (edition()) {
        case Id::Ostrel:
            called = callUtil(ostrel_, "checkOstrelUserInfo",
                              [](OstrelUtil& u) { u.checkOstrelUserInfo(); });
            break;
        case Id::Fenwa:
            called = callUtil(fenwa_, "checkFenwaUserInfo",
                              [](FenwaUtil& u) { u.checkFenwaUserInfo(); });
            break;
        case Id::Rundo:
            called = callUtil(rundo_, "checkRundoUserInfo",
                              [](RundoUtil& u) { u.checkRundoUserInfo(); });
            break;
        case Id::Jy:
            called = callUtil(jy_, "checkJyUserInfo", [](JyUtil& u) { u.checkJyUserInfo(); });
            break;
        case Id::Palvex:
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
    if (!called) {
        // No answer event will follow to take the connecting message away.
        ostrelUserLoginFaildEvent();
    }
}

void ChannelLogin::showConnectingMessage() {
    feedback_.removeSysMessage();
    feedback_.setSysMessage(kConnecting);
}

void ChannelLogin::showLonginConnect() {
    if (socketRoad_.hasLobbyController() && Edition::current().endsSessionOnNewLogin) {
        // A new channel login while logged in: the old session ends first.
        backFenwaLoginUI();
        socketRoad_.backLogin();
    }
    showConnectingMessage();
    if (ServiceInfoRequest::needed(state_)) {
        navigation_.getServerInfoLogin();
    } else {
        checkUserInfo();
    }
}

void ChannelLogin::ostrelUserLoginEvent() {
    removeNicknameForm();
    std::optional<ChannelUserInfo> info;
    bool called = false;
    switch (edition()) {
        case Id::Ostrel:
            called = callUtil(ostrel_, "getostrelUserInfo",
                              [&info](OstrelUtil& u) { info = u.getostrelUserInfo(); });
            if (info) {
                info.emplace(util::StringUtil::trim(info->getUserName()), info->getUserPwd());
            }
            break;
        case Id::Fenwa:
            called = callUtil(fenwa_, "getFenwaUserInfo",
                              [&info](FenwaUtil& u) { info = u.getFenwaUserInfo(); });
            break;
        case Id::Rundo:
            called = callUtil(rundo_, "getRundoUserInfo",
                              [&info](RundoUtil& u) { info = u.getRundoUserInfo(); });
            break;
        case Id::Jy:
            called =
                callUtil(jy_, "getJyUserInfo", [&info](JyUtil& u) { info = u.getJyUserInfo(); });
            break;
        case Id::Palvex:
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
    if (!called || !info) {
        // Without the game account the attempt is over; the player must be able to tap again.
        ostrelUserLoginFaildEvent();
        return;
    }
    setLoginAccount(info->getUserName(), info->getUserPwd());
    navigation_.startLogin();
}

void ChannelLogin::ostrelUserLoginFaildEvent() {
    feedback_.removeSysMessage();
}

void ChannelLogin::setLoginAccount(const std::string& userName, const std::string& passWord) {
    state_.userName = userName;
    state_.passWord = passWord;
}

void ChannelLogin::showOstrelZhuceUIEvent() {
    loginScreen();
    removeNicknameForm();
    navigation_.addOnTop(nicknameForm_);
}

void ChannelLogin::removeNicknameForm() {
    if (nicknameForm_) {
        navigation_.removeFromDisplay(*nicknameForm_);
    }
}

void ChannelLogin::palvexAccountComplete(const ChannelEvent& event) {
    const auto* complete =
        dynamic_cast<const PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent*>(&event);
    if (!complete) {
        ZADO_LOG(Debug, "channel login: an account-complete event without credentials");
        return;
    }
    removeNicknameForm();
    showConnectingMessage();
    setLoginAccount(complete->getUsername(), complete->getPassword());
    if (ServiceInfoRequest::needed(state_)) {
        navigation_.getServerInfoLogin();
    } else {
        navigation_.startLogin();
    }
}

void ChannelLogin::palvexLoginSuccessEvent() {
    showConnectingMessage();
}

void ChannelLogin::showPromptMessage(const ChannelEvent& event) {
    if (const auto* prompt = dynamic_cast<const PalvexAppShowPromptMessageEvent*>(&event)) {
        feedback_.setMessage(prompt->getMess());
    }
}

void ChannelLogin::ostrelQuitEvent() {
    socketRoad_.backLogin();
}

void ChannelLogin::fenwaInitComplete() {
    clickFenwaLoginBtn();
}

void ChannelLogin::sessionInvalidEvent() {
    if (socketRoad_.hasLobbyController() && edition() == Id::Fenwa) {
        backFenwaLoginUI();
        socketRoad_.backLogin();
    }
    feedback_.setMessage(kFenwaSessionInvalid);
}

void ChannelLogin::gameExitComplete() {
    if (callUtil(fenwa_, "logout", [](FenwaUtil& u) { u.logout(); })) {
        navigation_.quitApplication();
    }
}

void ChannelLogin::changeAccountEvent() {
    backFenwaLoginUI();
    socketRoad_.backLogin();
}

void ChannelLogin::ostrelUserZhuceEvent() {
    const std::string nickname = nicknameForm_->getUserName();
    const std::string sex = nicknameForm_->getSex();
    switch (edition()) {
        case Id::Ostrel:
            callUtil(ostrel_, "getOstrelUserInfoByMyself",
                     [&](OstrelUtil& u) { u.getOstrelUserInfoByMyself(nickname, sex); });
            break;
        case Id::Palvex:
            callUtil(palvex_, "sendHalvorGameHallMobileZado",
                     [&](PalvexUtil& u) { u.sendHalvorGameHallMobileZado(nickname, sex); });
            break;
        case Id::Fenwa:
            callUtil(fenwa_, "getFenwaUserInfoByMyself",
                     [&](FenwaUtil& u) { u.getFenwaUserInfoByMyself(nickname, sex); });
            break;
        case Id::Rundo:
            callUtil(rundo_, "sendRundoGameHallMobilePlimZadoRequest", [&](RundoUtil& u) {
                u.sendRundoGameHallMobilePlimZadoRequest(nickname, sex);
            });
            break;
        case Id::Jy:
            callUtil(jy_, "sendJyGameHallMobilePlimZadoRequest",
                     [&](JyUtil& u) { u.sendJyGameHallMobilePlimZadoRequest(nickname, sex); });
            break;
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
}

void ChannelLogin::tryToOstrelUserLoginEvent() {
    switch (edition()) {
        case Id::Ostrel:
            callUtil(ostrel_, "doSdkLogin", [](OstrelUtil& u) { u.doSdkLogin(); });
            break;
        case Id::Fenwa:
            clickFenwaLoginBtn();
            break;
        case Id::Rundo:
            clickRundoLoginBtn();
            break;
        case Id::Jy:
            clickJyLoginBtn();
            break;
        case Id::Palvex:
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
}

void ChannelLogin::tryToPalvexUserLogin(void (PalvexUtil::*login)()) {
    if (edition() != Id::Palvex) {
        return;
    }
    showConnectingMessage();
    if (!callUtil(palvex_, "Palvex login", [login](PalvexUtil& u) { (u.*login)(); })) {
        ostrelUserLoginFaildEvent();
    }
}

bool ChannelLogin::clickBackBtn() {
    bool called = true;
    switch (edition()) {
        case Id::Ostrel:
            // The return to the login screen follows the utility's "OstrelQuitEvent".
            callUtil(ostrel_, "doSdkQuit", [](OstrelUtil& u) { u.doSdkQuit(); });
            return true;
        case Id::Fenwa:
            // Quitting follows the utility's "game_exit_event".
            callUtil(fenwa_, "gameExit", [](FenwaUtil& u) { u.gameExit(); });
            return true;
        case Id::Palvex:
            called = callUtil(palvex_, "logout", [](PalvexUtil& u) { u.logout(); });
            break;
        case Id::Rundo:
            called = callUtil(rundo_, "doSdkQuit", [](RundoUtil& u) { u.doSdkQuit(); });
            break;
        case Id::Jy:
            called = callUtil(jy_, "exitSDK", [](JyUtil& u) { u.exitSDK(); });
            break;
        case Id::OwnAccount:
        case Id::OtherKey:
            return false;
    }
    if (called) {
        socketRoad_.backLogin();
    }
    return true;
}

void ChannelLogin::roomTypeScreenShown() {
    if (edition() == Id::Ostrel) {
        callUtil(ostrel_, "doSdkAntiAddictionQuery",
                 [](OstrelUtil& u) { u.doSdkAntiAddictionQuery(); });
    }
}

void ChannelLogin::gameServerLoggedIn(int userId) {
    switch (edition()) {
        case Id::Fenwa:
            callUtil(fenwa_, "setUid", [userId](FenwaUtil& u) { u.setUid(userId); });
            break;
        case Id::Rundo:
            callUtil(rundo_, "setUid", [userId](RundoUtil& u) { u.setUid(userId); });
            break;
        case Id::Jy:
            callUtil(jy_, "setUid", [userId](JyUtil& u) { u.setUid(userId); });
            break;
        case Id::Ostrel:
        case Id::Palvex:
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
}

void ChannelLogin::returnedToLogin() {
    if (edition() == Id::Ostrel) {
        callUtil(ostrel_, "stopActiveTimer", [](OstrelUtil& u) { u.stopActiveTimer(); });
    } else if (edition() == Id::Fenwa) {
        callUtil(fenwa_, "stopActiveTimer", [](FenwaUtil& u) { u.stopActiveTimer(); });
    }
}

bool ChannelLogin::handleBackKey() {
    if (edition() != Id::Fenwa) {
        return false;
    }
    callUtil(fenwa_, "gameExit", [](FenwaUtil& u) { u.gameExit(); });
    return true;
}

void ChannelLogin::backFenwaLoginUI() {
    RoomChoice::forgetRoom();
    if (socketRoad_.hasLobbyController()) {
        socketRoad_.tearDownLobby();
    }
    socketRoad_.removeRoomTypeScreen();
}

}  // namespace zado::main
