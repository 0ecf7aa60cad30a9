/*
 * Drives the login through a channel utility, from its hand-in to the start of the game login, and
 * the ways back to the login screen. Each setter stores a utility in its edition object and
 * registers listeners, and from then on the utility's events move the login forward. The usual
 * path is showLonginConnect(), the service info if needed, checkUserInfo(), then
 * ostrelUserLoginEvent(), which stores the account in the shell state and starts the login; Palvex
 * brings its account in an event instead. Calls from the shell go to the edition that current()
 * picks, and do nothing when there is none.
 */
#include "zado/main/ChannelLogin.h"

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

}  // namespace

// The listeners added later capture this, so the object has to stay at one address for as long as
// they are registered.
ChannelLogin::ChannelLogin(ShellState& state, roles::ShellFeedback& feedback,
                           roles::ShellNavigation& navigation, roles::SocketRoad& socketRoad)
    : state_(state), feedback_(feedback), navigation_(navigation), socketRoad_(socketRoad) {}

// Builds the login screen and the nickname form together on the first call and returns the same
// screen afterwards, so their listeners are registered once. Code that needs the form calls this
// first.
const std::shared_ptr<OstrelLoginUI>& ChannelLogin::loginScreen() {
    if (loginScreen_) {
        return loginScreen_;
    }
    loginScreen_ = std::make_shared<OstrelLoginUI>(util::ApplicationConst::GAMETYPE,
                                                   Edition::current().loginButtons);
    listeners_.push_back(loginScreen_->addEventListener(OstrelLoginUI::kTryToOstrelUserLoginEvent,
                                                        [this] { tryToOstrelUserLoginEvent(); }));
    // Both of these buttons belong to the Palvex utility and differ only in the member function
    // passed on; the button above goes through the current edition's login().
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

void ChannelLogin::listen(ChannelExtensionUtil& util, const std::string& type,
                          std::function<void(const ChannelEvent&)> handler) {
    listeners_.push_back(util.addEventListener(type, std::move(handler)));
}

// The events shared by Ostrel, Fenwa, Rundo and Jy. The first one starts the account check; the
// other three are its possible ends: an account, a failure, or a player who still has to fill in
// the nickname form.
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
    // An empty pointer is ignored, and a utility handed in earlier stays in use.
    if (!util) {
        return;
    }
    ostrel_.handIn(std::move(util), state_.serveUrl);
    // The parameter was moved from in handIn(), so the utility is reached through the edition from
    // here on.
    listenForLogin(*ostrel_.util(), ChannelUtilEventName::OstrelUserLoginEvent,
                   ChannelUtilEventName::OstrelUserLoginFaildEvent,
                   ChannelUtilEventName::ShowOstrelZhuceUIEvent);
    listen(*ostrel_.util(), ChannelUtilEventName::OstrelQuitEvent,
           [this](const ChannelEvent&) { ostrelQuitEvent(); });
    // Comes last so that events raised during the initialisation already find their listeners.
    ostrel_.call("doSdkInit", &OstrelUtil::doSdkInit);
}

// Palvex does not use listenForLogin(): its account comes with the account-complete event, so
// there is no separate account check to answer.
void ChannelLogin::setPalvexExtensionUtil(std::shared_ptr<PalvexUtil> util) {
    if (!util) {
        return;
    }
    palvex_.handIn(std::move(util), state_.serveUrl);
    listen(*palvex_.util(), ChannelUtilEventName::ShowPalvexZhuceUIEvent,
           [this](const ChannelEvent&) { showOstrelZhuceUIEvent(); });
    listen(*palvex_.util(),
           PalvexSdkDefinitionEventName::PalvexAppSendHalvorGameHallMobileBexaZadoCompleteEvent,
           [this](const ChannelEvent& event) { palvexAccountComplete(event); });
    listen(*palvex_.util(), ChannelUtilEventName::PalvexLoginSuccessEvent,
           [this](const ChannelEvent&) { palvexLoginSuccessEvent(); });
    // This quit event only takes the connecting message away; the return to the login screen is
    // made by clickBackBtn() once logout has returned.
    listen(*palvex_.util(), ChannelUtilEventName::PalvexQuitEvent,
           [this](const ChannelEvent&) { ostrelUserLoginFaildEvent(); });
    listenForPrompts(*palvex_.util());
}

void ChannelLogin::setFenwaExtensionUtil(std::shared_ptr<FenwaUtil> util) {
    if (!util) {
        return;
    }
    fenwa_.handIn(std::move(util), state_.serveUrl);
    listenForLogin(*fenwa_.util(), ChannelUtilEventName::FenwaUserLoginEvent,
                   ChannelUtilEventName::FenwaUserLoginFaildEvent,
                   ChannelUtilEventName::ShowFenwaZhuceUIEvent);
    listenForPrompts(*fenwa_.util());
    listen(*fenwa_.util(), FenwaSdkDefinitionEventName::INIT_COMPLETE,
           [this](const ChannelEvent&) { fenwaInitComplete(); });
    listen(*fenwa_.util(), FenwaSdkDefinitionEventName::SESSION_INVALID_EVENT,
           [this](const ChannelEvent&) { sessionInvalidEvent(); });
    listen(*fenwa_.util(), FenwaSdkDefinitionEventName::GAME_EXIT_EVENT,
           [this](const ChannelEvent&) { gameExitComplete(); });
    // The utility may have finished its initialisation before the listener above existed, and then
    // no event would start the login. With getIsInit() at 1 the login starts here; with 0 it waits
    // for INIT_COMPLETE. When the call throws, isInit is not looked at.
    int isInit = 0;
    if (fenwa_.call("getIsInit", [&isInit](FenwaUtil& held) { isInit = held.getIsInit(); }) &&
        isInit == 1) {
        clickFenwaLoginBtn();
    }
}

void ChannelLogin::setRundoExtensionUtil(std::shared_ptr<RundoUtil> util) {
    if (!util) {
        return;
    }
    rundo_.handIn(std::move(util), state_.serveUrl);
    listenForLogin(*rundo_.util(), ChannelUtilEventName::RundoUserLoginEvent,
                   ChannelUtilEventName::RundoUserLoginFaildEvent,
                   ChannelUtilEventName::ShowRundoZhuceUIEvent);
    listenForPrompts(*rundo_.util());
    // The login starts with the hand-in, without a tap on the button, so the listeners have to be
    // in place before this line.
    clickRundoLoginBtn();
}

// Unlike Rundo, nothing is started here; the login waits for the login button or for an event of
// the utility.
void ChannelLogin::setJyExtensionUtil(std::shared_ptr<JyUtil> util) {
    if (!util) {
        return;
    }
    jy_.handIn(std::move(util), state_.serveUrl);
    listenForLogin(*jy_.util(), ChannelUtilEventName::JyUserLoginEvent,
                   ChannelUtilEventName::JyUserLoginFaildEvent,
                   ChannelUtilEventName::ShowJyZhuceUIEvent);
    listenForPrompts(*jy_.util());
    listen(*jy_.util(), ChannelUtilEventName::ChangeAccountEvent,
           [this](const ChannelEvent&) { changeAccountEvent(); });
}

void ChannelLogin::clickFenwaLoginBtn() {
    fenwa_.login();
}

void ChannelLogin::clickRundoLoginBtn() {
    rundo_.login();
}

void ChannelLogin::clickJyLoginBtn() {
    jy_.login();
}

// Gives the edition object even when its utility has not been handed in; the calls on it then fail
// softly. Null means that the edition has no channel utility, which callers must check.
ChannelEdition* ChannelLogin::current() {
    switch (Edition::current().id) {
        case Edition::Id::Ostrel:
            return &ostrel_;
        case Edition::Id::Palvex:
            return &palvex_;
        case Edition::Id::Fenwa:
            return &fenwa_;
        case Edition::Id::Rundo:
            return &rundo_;
        case Edition::Id::Jy:
            return &jy_;
        case Edition::Id::OwnAccount:
        case Edition::Id::OtherKey:
            break;
    }
    return nullptr;
}

void ChannelLogin::serviceUrlChanged(const std::string& serveUrl) {
    // Before the hand-in this reaches no utility and is only logged; the setters pass
    // state_.serveUrl along later, so the address is not lost.
    if (current()) {
        current()->setServeUrl(serveUrl);
    }
}

// True tells the caller that the login goes on through the account check; false leaves the next
// step to the caller.
bool ChannelLogin::continueAfterServiceInfo() {
    if (!Edition::current().checksAccount) {
        return false;
    }
    checkUserInfo();
    return true;
}

void ChannelLogin::checkUserInfo() {
    // Palvex has no check and counts as asked, so its connecting message stays.
    if (current() && !current()->checkUserInfo()) {
        // No answer event will follow to take the connecting message away.
        ostrelUserLoginFaildEvent();
    }
}

void ChannelLogin::showConnectingMessage() {
    feedback_.removeSysMessage();
    feedback_.setSysMessage(roles::ShellFeedback::kConnectingText);
}

void ChannelLogin::showLonginConnect() {
    if (socketRoad_.hasLobbyController() && Edition::current().endsSessionOnNewLogin) {
        // A new channel login while logged in: the old session ends first.
        backFenwaLoginUI();
        socketRoad_.backLogin();
    }
    showConnectingMessage();
    // The account check comes after the service info. When that is still needed it is requested
    // first, and continueAfterServiceInfo() leads to the same check later.
    if (ServiceInfoRequest::needed(state_)) {
        navigation_.getServerInfoLogin();
    } else {
        checkUserInfo();
    }
}

// Handles the login event of the four editions that use listenForLogin(), not only Ostrel's.
void ChannelLogin::ostrelUserLoginEvent() {
    removeNicknameForm();
    const std::optional<ChannelUserInfo> info =
        current() ? current()->userInfo() : std::optional<ChannelUserInfo>();
    if (!info) {
        // Without the game account the attempt is over; the player must be able to tap again.
        ostrelUserLoginFaildEvent();
        return;
    }
    // startLogin() is given no account, so the shell state must hold it before the call.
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
    // Called for its side effect: the nickname form exists only after the login screen has been
    // built.
    loginScreen();
    // Taken off first so that a repeated event shows the one form again on top.
    removeNicknameForm();
    navigation_.addOnTop(nicknameForm_);
}

void ChannelLogin::removeNicknameForm() {
    if (nicknameForm_) {
        navigation_.removeFromDisplay(*nicknameForm_);
    }
}

// The event carries name and password itself, so checkUserInfo() and userInfo() are skipped. The
// account is stored before the branch, and is therefore in place on either way.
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

// Shows progress only; the login goes on when the account-complete event arrives.
void ChannelLogin::palvexLoginSuccessEvent() {
    showConnectingMessage();
}

void ChannelLogin::showPromptMessage(const ChannelEvent& event) {
    if (const auto* prompt = dynamic_cast<const PalvexAppShowPromptMessageEvent*>(&event)) {
        feedback_.setMessage(prompt->getMess());
    }
}

// The second half of Ostrel's quit: clickBackBtn() got false from quit() and left the return to
// this event.
void ChannelLogin::ostrelQuitEvent() {
    socketRoad_.backLogin();
}

void ChannelLogin::fenwaInitComplete() {
    clickFenwaLoginBtn();
}

void ChannelLogin::sessionInvalidEvent() {
    // The lobby is taken down only when there is one and Fenwa is the running edition; the message
    // is shown in either case.
    if (socketRoad_.hasLobbyController() && current() == &fenwa_) {
        backFenwaLoginUI();
        socketRoad_.backLogin();
    }
    feedback_.setMessage(kFenwaSessionInvalid);
}

void ChannelLogin::gameExitComplete() {
    // The application quits only after logout has returned without an exception.
    if (fenwa_.call("logout", &FenwaUtil::logout)) {
        navigation_.quitApplication();
    }
}

void ChannelLogin::changeAccountEvent() {
    backFenwaLoginUI();
    socketRoad_.backLogin();
}

void ChannelLogin::ostrelUserZhuceEvent() {
    // The form is never null here, since its listener is registered just after it is created. Both
    // values are copied out before the utility is called.
    const std::string nickname = nicknameForm_->getUserName();
    const std::string sex = nicknameForm_->getSex();
    if (current()) {
        current()->createAccount(nickname, sex);
    }
}

void ChannelLogin::tryToOstrelUserLoginEvent() {
    if (current()) {
        current()->login();
    }
}

void ChannelLogin::tryToPalvexUserLogin(void (PalvexUtil::*login)()) {
    // The screen's events do not depend on the edition, so a tap is dropped unless Palvex is the
    // running one.
    if (current() != &palvex_) {
        return;
    }
    showConnectingMessage();
    // No event would follow a failed call, so the connecting message has to be removed here.
    if (!palvex_.call("Palvex login", login)) {
        ostrelUserLoginFaildEvent();
    }
}

// The result says whether a channel edition took the button, not whether quitting worked. Jy:
// exitSDK returns, quit() is true, and the login screen comes back at once. Fenwa: quit() is
// false, the method still returns true, and the exit event does the rest.
bool ChannelLogin::clickBackBtn() {
    ChannelEdition* edition = current();
    if (!edition) {
        return false;
    }
    if (edition->quit()) {
        socketRoad_.backLogin();
    }
    return true;
}

// Of the five rows only Ostrel's has a call for this step.
void ChannelLogin::roomTypeScreenShown() {
    if (current()) {
        current()->roomTypeScreenShown();
    }
}

// Reaches the utilities of Fenwa, Rundo and Jy, whose rows have a setUid entry; for the others it
// does nothing.
void ChannelLogin::gameServerLoggedIn(int userId) {
    if (current()) {
        current()->gameServerLoggedIn(userId);
    }
}

// Stops the active timer for Ostrel and Fenwa; the other rows leave this step empty.
void ChannelLogin::returnedToLogin() {
    if (current()) {
        current()->returnedToLogin();
    }
}

bool ChannelLogin::handleBackKey() {
    return current() && current()->handleBackKey();
}

// Clears away what lies above the login screen, for any edition despite its name. It does not go
// back by itself: each caller follows it with backLogin(). The lobby is torn down only if it
// exists, so the call also works from the room-type screen.
void ChannelLogin::backFenwaLoginUI() {
    RoomChoice::forgetRoom();
    if (socketRoad_.hasLobbyController()) {
        socketRoad_.tearDownLobby();
    }
    socketRoad_.removeRoomTypeScreen();
}

}  // namespace zado::main
