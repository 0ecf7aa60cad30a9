#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/channelevent/ChannelEvent.h"
#include "common/channelevent/ChannelUtilReceiver.h"
#include "platform/loop/Subscription.h"
#include "zado/main/ChannelEditions.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/roles/SocketRoad.h"
#include "zado/ui/shell/OstrelLoginUI.h"
#include "zado/ui/shell/RegisterForOstrelUI.h"

namespace zado::main {

// The login road of the channel editions, from the channel utility that the host hands in to
// the web login: the channel login screen and the nickname form, the utilities' events, the
// account check and creation, the login teardown, the back button and the edition hooks in
// the rest of the road. Only the utility of the current edition is ever called, and a step that
// needs a utility not handed in does nothing.
class ChannelLogin final : public ::common::channelevent::ChannelUtilReceiver,
                           public roles::ChannelHooks {
public:
    using OstrelUtil = ::common::channelevent::OstrelExtensionUtil;
    using PalvexUtil = ::common::channelevent::PalvexExtensionUtil;
    using FenwaUtil = ::common::channelevent::FenwaExtensionUtil;
    using RundoUtil = ::common::channelevent::RundoExtensionUtil;
    using JyUtil = ::common::channelevent::JyExtensionUtil;

    static constexpr const char* kFenwaSessionInvalid = "芬瓦账号失效，请重新登录游戏";

    ChannelLogin(ShellState& state, roles::ShellFeedback& feedback,
                 roles::ShellNavigation& navigation, roles::SocketRoad& socketRoad);

    // The login screen of the channel edition (made once), with the nickname form kept unshown.
    const std::shared_ptr<ui::shell::OstrelLoginUI>& loginScreen();
    const std::shared_ptr<ui::shell::RegisterForOstrelUI>& nicknameForm() const {
        return nicknameForm_;
    }

    // Hand-in operations of the channel hosts, called after the login screen is set up.
    void setostrelExtensionUtil(std::shared_ptr<OstrelUtil> util) override;
    void setPalvexExtensionUtil(std::shared_ptr<PalvexUtil> util) override;
    void setFenwaExtensionUtil(std::shared_ptr<FenwaUtil> util) override;
    void setRundoExtensionUtil(std::shared_ptr<RundoUtil> util) override;
    void setJyExtensionUtil(std::shared_ptr<JyUtil> util) override;
    void clickFenwaLoginBtn();
    void clickRundoLoginBtn();
    void clickJyLoginBtn();

    // Hooks in the rest of the road.
    void serviceUrlChanged(const std::string& serveUrl) override;
    bool continueAfterServiceInfo() override;
    bool clickBackBtn() override;
    void roomTypeScreenShown() override;
    void gameServerLoggedIn(int userId) override;
    void returnedToLogin() override;
    bool handleBackKey() override;
    // Tears the logged-in state down without showing a screen.
    void backFenwaLoginUI();

private:
    void listen(::common::channelevent::ChannelExtensionUtil& util, const std::string& type,
                std::function<void(const ::common::channelevent::ChannelEvent&)> handler);
    void listenForLogin(::common::channelevent::ChannelExtensionUtil& util,
                        const std::string& loginEvent, const std::string& failedEvent,
                        const std::string& zhuceEvent);
    void listenForPrompts(::common::channelevent::ChannelExtensionUtil& util);
    // The current edition's steps; none in an own-account edition.
    ChannelEdition* current();
    void checkUserInfo();

    // Handlers of the utilities' events and of the screen's buttons.
    void showLonginConnect();
    void ostrelUserLoginEvent();
    void ostrelUserLoginFaildEvent();
    void showOstrelZhuceUIEvent();
    void palvexAccountComplete(const ::common::channelevent::ChannelEvent& event);
    void palvexLoginSuccessEvent();
    void showPromptMessage(const ::common::channelevent::ChannelEvent& event);
    void ostrelQuitEvent();
    void fenwaInitComplete();
    void sessionInvalidEvent();
    void gameExitComplete();
    void changeAccountEvent();
    void ostrelUserZhuceEvent();
    void tryToOstrelUserLoginEvent();
    void tryToPalvexUserLogin(void (PalvexUtil::*login)());
    void removeNicknameForm();
    void setLoginAccount(const std::string& userName, const std::string& passWord);
    void showConnectingMessage();

    ShellState& state_;
    roles::ShellFeedback& feedback_;
    roles::ShellNavigation& navigation_;
    roles::SocketRoad& socketRoad_;
    std::shared_ptr<ui::shell::OstrelLoginUI> loginScreen_;
    std::shared_ptr<ui::shell::RegisterForOstrelUI> nicknameForm_;
    OstrelEdition ostrel_{ChannelEditionCalls::ostrel};
    PalvexEdition palvex_{ChannelEditionCalls::palvex};
    FenwaEdition fenwa_{ChannelEditionCalls::fenwa};
    RundoEdition rundo_{ChannelEditionCalls::rundo};
    JyEdition jy_{ChannelEditionCalls::jy};
    std::vector<platform::Subscription> listeners_;
};

}  // namespace zado::main
