#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellDialogs.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/roles/SocketRoad.h"

namespace zado::testsupport {

// The shell as the roads see it, for their tests: views go on and off a stage of its own (the
// backdrop among them), every other call is written into one log in order. Log entries:
// "prompt:TEXT", "sys:TEXT", "sys-", "removePrompt", "removeLaBa", "initLaBa",
// "askForm:TYPE:TEXT", "removeAskForm", "removeLoginScreens", "showLoginScreen",
// "fillLoginScreen:NAME/PASSWORD", "startLogin" ("startLogin:NAME/PASSWORD" with a login
// state to read), "getServerInfoLogin", "requestOccupancy",
// "quitApplication", "tearDownLobby", "removeRoomTypeScreen", "backLogin",
// "serviceUrlChanged:URL", "continueAfterServiceInfo", "channelBack", "channelAntiAddiction",
// "channelSetUid:ID", "channelReturnedToLogin", "channelBackKey".
class FakeShell final : public roles::ShellDialogs,
                        public roles::ShellNavigation,
                        public roles::SocketRoad,
                        public roles::ChannelHooks {
public:
    void setMessage(const std::string& text) override { log("prompt:" + text); }
    void setSysMessage(const std::string& text) override { log("sys:" + text); }
    void removeSysMessage() override { log("sys-"); }
    void removePrompt() override { log("removePrompt"); }
    void removeXiaoLaBaUI() override { log("removeLaBa"); }
    void initLaBaUI() override { log("initLaBa"); }
    void showAskForm(int type, const std::string& text) override;
    void removeCommonAskForm() override { log("removeAskForm"); }
    void showBackdrop() override { stage.addChild(backdrop); }
    void removeBackdrop() override { stage.removeChild(backdrop.get()); }

    void addOnTop(const std::shared_ptr<platform::DisplayObject>& view) override;
    void removeFromDisplay(const platform::DisplayObject& view) override;
    void removeLoginScreens() override { log("removeLoginScreens"); }
    void showLoginScreen() override { log("showLoginScreen"); }
    void fillLoginScreen(const std::string& userName, const std::string& passWord) override {
        log("fillLoginScreen:" + userName + "/" + passWord);
    }
    void startLogin() override;
    void getServerInfoLogin() override { log("getServerInfoLogin"); }
    void requestRoomOccupancy() override { log("requestOccupancy"); }
    void quitApplication() override { log("quitApplication"); }

    bool hasLobbyController() const override { return lobby; }
    void tearDownLobby() override;
    void removeRoomTypeScreen() override { log("removeRoomTypeScreen"); }
    void backLogin() override { log("backLogin"); }

    void serviceUrlChanged(const std::string& serveUrl) override {
        log("serviceUrlChanged:" + serveUrl);
    }
    bool continueAfterServiceInfo() override;
    bool clickBackBtn() override;
    void roomTypeScreenShown() override { log("channelAntiAddiction"); }
    void gameServerLoggedIn(int userId) override { log("channelSetUid:" + std::to_string(userId)); }
    void returnedToLogin() override { log("channelReturnedToLogin"); }
    bool handleBackKey() override;

    bool shows(const platform::DisplayObject& view) const { return stage.contains(&view); }
    bool called(const std::string& call) const;
    // The texts of the prompts and of the system messages shown, in order.
    std::vector<std::string> prompts() const { return logged("prompt:"); }
    std::vector<std::string> sysMessages() const { return logged("sys:"); }
    // The calls logged since the last look, which it clears.
    std::vector<std::string> takeLog();

    platform::Stage stage;
    std::shared_ptr<platform::Sprite> backdrop = std::make_shared<platform::Sprite>();
    // The login road's state, whose account the start of the web login logs; none logs none.
    const main::ShellState* loginState = nullptr;
    // Whether a lobby controller exists, for the socket road.
    bool lobby = false;
    // What the channel hooks answer: whether the edition takes the road over.
    bool channelChecksAccount = false;
    bool channelTakesBackButton = false;
    bool channelTakesBackKey = false;
    std::vector<std::string> calls;

private:
    void log(std::string call) { calls.push_back(std::move(call)); }
    std::vector<std::string> logged(const std::string& prefix) const;
};

}  // namespace zado::testsupport
