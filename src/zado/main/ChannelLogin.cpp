#include "zado/main/ChannelLogin.h"

#include <exception>
#include <utility>

#include "common/channelevent/ChannelUtilEventName.h"
#include "common/channelevent/PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent.h"
#include "common/channelevent/PalvexAppShowPromptMessageEvent.h"
#include "common/util/FenwaSdkDefinitionEventName.h"
#include "common/util/PalvexSdkDefinitionEventName.h"
#include "platform/log/Log.h"
#include "zado/main/Edition.h"
#include "zado/main/ServiceInfoRequest.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/StringUtil.h"

namespace zado::main {
namespace {

using common::channelevent::ChannelEvent;
using common::channelevent::ChannelExtensionUtil;
using common::channelevent::ChannelUserInfo;
using common::channelevent::ChannelUtilEventName;
using common::channelevent::PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent;
using common::channelevent::PalvexAppShowPromptMessageEvent;
using common::util::FenwaSdkDefinitionEventName;
using common::util::PalvexSdkDefinitionEventName;
using ui::shell::OstrelLoginUI;
using ui::shell::RegisterForOstrelUI;

const std::string& editionKey() {
    return util::ApplicationConst::SDK_PLATFORM_TYPE;
}

// The editions whose utility checks for the game account after the channel login.
bool checksAccount() {
    return Edition::isOneOf({"ostrel", "fenwassvs", "rundo", "jy"});
}

}  // namespace

ChannelLogin::ChannelLogin(LoginRoadShell& shell) : shell_(shell) {}

const std::shared_ptr<OstrelLoginUI>& ChannelLogin::loginScreen() {
    if (loginScreen_) {
        return loginScreen_;
    }
    loginScreen_ = std::make_shared<OstrelLoginUI>(util::ApplicationConst::GAMETYPE, editionKey());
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
    callUtil(slot, "setServeUrl",
             [this](Util& held) { held.setServeUrl(shell_.shellState().serveUrl); });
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
    const std::string& key = editionKey();
    if (key == "ostrel") {
        return ostrel_.get();
    }
    if (key == "palvex") {
        return palvex_.get();
    }
    if (key == "fenwassvs") {
        return fenwa_.get();
    }
    if (key == "rundo") {
        return rundo_.get();
    }
    if (key == "jy") {
        return jy_.get();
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
    if (!checksAccount()) {
        return false;
    }
    checkUserInfo();
    return true;
}

void ChannelLogin::checkUserInfo() {
    const std::string& key = editionKey();
    bool called = true;
    if (key == "ostrel") {
        called = callUtil(ostrel_, "checkOstrelUserInfo",
                          [](OstrelUtil& u) { u.checkOstrelUserInfo(); });
    } else if (key == "fenwassvs") {
        called =
            callUtil(fenwa_, "checkFenwaUserInfo", [](FenwaUtil& u) { u.checkFenwaUserInfo(); });
    } else if (key == "rundo") {
        called =
            callUtil(rundo_, "checkRundoUserInfo", [](RundoUtil& u) { u.checkRundoUserInfo(); });
    } else if (key == "jy") {
        called = callUtil(jy_, "checkJyUserInfo", [](JyUtil& u) { u.checkJyUserInfo(); });
    }
    if (!called) {
        // No answer event will follow to take the connecting message away.
        ostrelUserLoginFaildEvent();
    }
}

void ChannelLogin::showConnectingMessage() {
    shell_.feedback().removeSysMessage();
    shell_.feedback().setSysMessage(kConnecting);
}

void ChannelLogin::showLonginConnect() {
    if (shell_.hasLobbyController() && Edition::isOneOf({"fenwassvs", "rundo", "jy"})) {
        // A new channel login while logged in: the old session ends first.
        backFenwaLoginUI();
        shell_.backLogin();
    }
    showConnectingMessage();
    if (ServiceInfoRequest::needed(shell_.shellState())) {
        shell_.getServerInfoLogin();
    } else {
        checkUserInfo();
    }
}

void ChannelLogin::ostrelUserLoginEvent() {
    removeNicknameForm();
    std::optional<ChannelUserInfo> info;
    const std::string& key = editionKey();
    bool called = false;
    if (key == "ostrel") {
        called = callUtil(ostrel_, "getostrelUserInfo",
                          [&info](OstrelUtil& u) { info = u.getostrelUserInfo(); });
        if (info) {
            info.emplace(util::StringUtil::trim(info->getUserName()), info->getUserPwd());
        }
    } else if (key == "fenwassvs") {
        called = callUtil(fenwa_, "getFenwaUserInfo",
                          [&info](FenwaUtil& u) { info = u.getFenwaUserInfo(); });
    } else if (key == "rundo") {
        called = callUtil(rundo_, "getRundoUserInfo",
                          [&info](RundoUtil& u) { info = u.getRundoUserInfo(); });
    } else if (key == "jy") {
        called = callUtil(jy_, "getJyUserInfo", [&info](JyUtil& u) { info = u.getJyUserInfo(); });
    }
    if (!called || !info) {
        // Without the game account the attempt is over; the player must be able to tap again.
        ostrelUserLoginFaildEvent();
        return;
    }
    setLoginAccount(info->getUserName(), info->getUserPwd());
    shell_.startLogin();
}

void ChannelLogin::ostrelUserLoginFaildEvent() {
    shell_.feedback().removeSysMessage();
}

void ChannelLogin::setLoginAccount(const std::string& userName, const std::string& passWord) {
    shell_.shellState().userName = userName;
    shell_.shellState().passWord = passWord;
}

void ChannelLogin::showOstrelZhuceUIEvent() {
    loginScreen();
    removeNicknameForm();
    shell_.addOnTop(nicknameForm_);
}

void ChannelLogin::removeNicknameForm() {
    if (nicknameForm_) {
        shell_.removeFromDisplay(*nicknameForm_);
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
    if (ServiceInfoRequest::needed(shell_.shellState())) {
        shell_.getServerInfoLogin();
    } else {
        shell_.startLogin();
    }
}

void ChannelLogin::palvexLoginSuccessEvent() {
    showConnectingMessage();
}

void ChannelLogin::showPromptMessage(const ChannelEvent& event) {
    if (const auto* prompt = dynamic_cast<const PalvexAppShowPromptMessageEvent*>(&event)) {
        shell_.feedback().setMessage(prompt->getMess());
    }
}

void ChannelLogin::ostrelQuitEvent() {
    shell_.backLogin();
}

void ChannelLogin::fenwaInitComplete() {
    clickFenwaLoginBtn();
}

void ChannelLogin::sessionInvalidEvent() {
    if (shell_.hasLobbyController() && Edition::isOneOf({"fenwassvs"})) {
        backFenwaLoginUI();
        shell_.backLogin();
    }
    shell_.feedback().setMessage(kFenwaSessionInvalid);
}

void ChannelLogin::gameExitComplete() {
    if (callUtil(fenwa_, "logout", [](FenwaUtil& u) { u.logout(); })) {
        shell_.quitApplication();
    }
}

void ChannelLogin::changeAccountEvent() {
    backFenwaLoginUI();
    shell_.backLogin();
}

void ChannelLogin::ostrelUserZhuceEvent() {
    const std::string nickname = nicknameForm_->getUserName();
    const std::string sex = nicknameForm_->getSex();
    const std::string& key = editionKey();
    if (key == "ostrel") {
        callUtil(ostrel_, "getOstrelUserInfoByMyself",
                 [&](OstrelUtil& u) { u.getOstrelUserInfoByMyself(nickname, sex); });
    } else if (key == "palvex") {
        callUtil(palvex_, "sendHalvorGameHallMobileZado",
                 [&](PalvexUtil& u) { u.sendHalvorGameHallMobileZado(nickname, sex); });
    } else if (key == "fenwassvs") {
        callUtil(fenwa_, "getFenwaUserInfoByMyself",
                 [&](FenwaUtil& u) { u.getFenwaUserInfoByMyself(nickname, sex); });
    } else if (key == "rundo") {
        callUtil(rundo_, "sendRundoGameHallMobilePlimZadoRequest",
                 [&](RundoUtil& u) { u.sendRundoGameHallMobilePlimZadoRequest(nickname, sex); });
    } else if (key == "jy") {
        callUtil(jy_, "sendJyGameHallMobilePlimZadoRequest",
                 [&](JyUtil& u) { u.sendJyGameHallMobilePlimZadoRequest(nickname, sex); });
    }
}

void ChannelLogin::tryToOstrelUserLoginEvent() {
    const std::string& key = editionKey();
    if (key == "ostrel") {
        callUtil(ostrel_, "doSdkLogin", [](OstrelUtil& u) { u.doSdkLogin(); });
    } else if (key == "fenwassvs") {
        clickFenwaLoginBtn();
    } else if (key == "rundo") {
        clickRundoLoginBtn();
    } else if (key == "jy") {
        clickJyLoginBtn();
    }
}

void ChannelLogin::tryToPalvexUserLogin(void (PalvexUtil::*login)()) {
    if (editionKey() != "palvex") {
        return;
    }
    showConnectingMessage();
    if (!callUtil(palvex_, "Palvex login", [login](PalvexUtil& u) { (u.*login)(); })) {
        ostrelUserLoginFaildEvent();
    }
}

void ChannelLogin::clickBackBtn() {
    const std::string& key = editionKey();
    if (key == "ostrel") {
        // The return to the login screen follows the utility's "OstrelQuitEvent".
        callUtil(ostrel_, "doSdkQuit", [](OstrelUtil& u) { u.doSdkQuit(); });
        return;
    }
    if (key == "fenwassvs") {
        // Quitting follows the utility's "game_exit_event".
        callUtil(fenwa_, "gameExit", [](FenwaUtil& u) { u.gameExit(); });
        return;
    }
    bool called = true;
    if (key == "palvex") {
        called = callUtil(palvex_, "logout", [](PalvexUtil& u) { u.logout(); });
    } else if (key == "rundo") {
        called = callUtil(rundo_, "doSdkQuit", [](RundoUtil& u) { u.doSdkQuit(); });
    } else if (key == "jy") {
        called = callUtil(jy_, "exitSDK", [](JyUtil& u) { u.exitSDK(); });
    }
    if (called) {
        shell_.backLogin();
    }
}

void ChannelLogin::roomTypeScreenShown() {
    if (editionKey() == "ostrel") {
        callUtil(ostrel_, "doSdkAntiAddictionQuery",
                 [](OstrelUtil& u) { u.doSdkAntiAddictionQuery(); });
    }
}

void ChannelLogin::gameServerLoggedIn(int userId) {
    const std::string& key = editionKey();
    if (key == "fenwassvs") {
        callUtil(fenwa_, "setUid", [userId](FenwaUtil& u) { u.setUid(userId); });
    } else if (key == "rundo") {
        callUtil(rundo_, "setUid", [userId](RundoUtil& u) { u.setUid(userId); });
    } else if (key == "jy") {
        callUtil(jy_, "setUid", [userId](JyUtil& u) { u.setUid(userId); });
    }
}

void ChannelLogin::returnedToLogin() {
    const std::string& key = editionKey();
    if (key == "ostrel") {
        callUtil(ostrel_, "stopActiveTimer", [](OstrelUtil& u) { u.stopActiveTimer(); });
    } else if (key == "fenwassvs") {
        callUtil(fenwa_, "stopActiveTimer", [](FenwaUtil& u) { u.stopActiveTimer(); });
    }
}

bool ChannelLogin::handleBackKey() {
    if (editionKey() != "fenwassvs") {
        return false;
    }
    callUtil(fenwa_, "gameExit", [](FenwaUtil& u) { u.gameExit(); });
    return true;
}

void ChannelLogin::backFenwaLoginUI() {
    util::ApplicationConst::ENTER_ZADO_TYPE = "";
    if (shell_.hasLobbyController()) {
        shell_.tearDownLobby();
    }
    shell_.removeRoomTypeScreen();
}

}  // namespace zado::main
