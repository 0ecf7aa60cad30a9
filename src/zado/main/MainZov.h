#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/channelevent/ChannelUtilReceiver.h"
#include "common/ui/GpuPane.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/net/Socket.h"
#include "platform/voice/VoiceDevices.h"
#include "zado/main/AccountRegistration.h"
#include "zado/main/AfterLoginSync.h"
#include "zado/main/ChannelLogin.h"
#include "zado/main/FirstFigureRoad.h"
#include "zado/main/GpuTouchBlocker.h"
#include "zado/main/LoginRoad.h"
#include "zado/main/ShellDialogHost.h"
#include "zado/main/ShellRoomRoads.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ShellDialogs.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/ui/shell/LoginScreen.h"
#include "zado/ui/shell/UpdateMessageSimUI.h"
#include "zado/util/NativeApplicationUtils.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The game module's entry object: the root view from which every screen of the shell hangs.
// Constructed by a launcher (hosted start, configured through the host interface) or as the
// application's own root on the "mobile" client type (stand-alone start: keep-awake, scaling
// to the screen, GPU layer, splash, then the login screen). Each road of the shell is a
// collaborator that it owns and wires: the login, the registration, the channel editions, the
// after-login sync, the first figure, the room choice, the game socket and the lobby hand-over.
// It answers the roads' roles itself (dialogs, navigation between screens, the socket road) and
// hands none of its parts out.
class MainZov : public platform::Sprite,
                public ::common::channelevent::ChannelUtilReceiver,
                private roles::ShellDialogs,
                private roles::ShellNavigation,
                private roles::SocketRoad {
public:
    // What the entry object needs of the platform.
    struct Platform {
        // Where the shell's waits, frames and the lobby's and table's clocks run.
        platform::EventLoop& loop;
        platform::Stage& stage;
        platform::HttpClient& http;
        // Its idle mode is kept awake on the stand-alone start.
        platform::Lifecycle& application;
        // The screen's resolution in pixels.
        int screenWidth = 720;
        int screenHeight = 1280;
        // The game sockets' maker; TCP on the loop when none is given.
        platform::SocketFactory* sockets = nullptr;
        // The voice rooms' devices; without them the tables have no voice.
        platform::VoiceDevices* voices = nullptr;
    };

    // The service address until the host or the service info gives another.
    static inline std::string DEFAULT_SERVE_URL = "http://service.zado.example";
    // The maker's home page, opened from the start-failure tip.
    static inline std::string ZARN_PAGE_URL = "http://www.zado.example";
    static constexpr const char* kPassChangePath = "/web/member/PassChange.do";

    explicit MainZov(Platform platform);
    ~MainZov() override;
    std::string className() const override { return "MainZov"; }

    // Host interface, called by the launcher or a channel host in this order.
    void setGameScale(double vertical, double horizontal);
    void setGametype(const std::string& gameType);
    void setSdktype(const std::string& edition);
    void setUrl(const std::string& serveUrl, const std::string& cdnUrl,
                const std::string& requestUrl);
    void setGameVersionInfo(const std::string& gameName, const std::string& clientType,
                            const std::string& gameVersion);
    void setLoginUI();

    // Login screen.
    void clickLoginBtn();
    void clickUpdatePassBtn();
    void clickSavePassEvent();
    void clickSavePassSelEvent();
    void removeJiZhuMiMa();
    void setJiZhuMimA();
    // The login screen of the edition off the display, its light animation stopped.
    void removeLoginInUI();
    // The login screen of the edition on the display, its light animation started.
    void showLoginInUI();
    void setUpdateMessage(const std::string& message, const std::string& downloadUrl);

    // The occupancy arrived: the room-type screen.
    void defaultMap(const AfterLoginSync::RoomList& rooms);

    // GPU touch blocker.
    void showOrRemoveShap(int flag) { gpuTouchBlocker_.showOrRemoveShap(flag); }
    void showGpuShap() { gpuTouchBlocker_.showGpuShap(); }
    void removeGpuShap() { gpuTouchBlocker_.removeGpuShap(); }

    // The lobby's message dialog with the text; nothing while there is no lobby controller.
    void showMsgDiaUI(const std::string& text);

    // Where a channel host hands its utility in, after setLoginUI.
    void setostrelExtensionUtil(std::shared_ptr<ChannelLogin::OstrelUtil> util) override;
    void setPalvexExtensionUtil(std::shared_ptr<ChannelLogin::PalvexUtil> util) override;
    void setFenwaExtensionUtil(std::shared_ptr<ChannelLogin::FenwaUtil> util) override;
    void setRundoExtensionUtil(std::shared_ptr<ChannelLogin::RundoUtil> util) override;
    void setJyExtensionUtil(std::shared_ptr<ChannelLogin::JyUtil> util) override;

private:
    void construct();
    void startStandAlone(const util::ZadoGameConst::RootScale& scale);
    void startGame(std::shared_ptr<::common::ui::GpuPane> root);
    void showMcHandler();
    void checkApkUpdateTip();
    void openZarnPage();
    // Only the own-account editions offer the remembered account and the remember toggle.
    static bool remembersAccount();
    // A channel edition's login screen replaces the own-account one off the "mobile" type.
    static bool showsChannelLoginScreen();
    void listenToLoginScreen();
    // Runs the action on the login screen in use, if one was set up.
    template <typename Action>
    void forLoginScreen(const Action& action);
    void showRememberedAccount();

    // roles::ShellDialogs, through the shared dialogs once they are built.
    void setMessage(const std::string& text) override;
    void setSysMessage(const std::string& text) override;
    void removeSysMessage() override;
    void removePrompt() override;
    void removeXiaoLaBaUI() override;
    void initLaBaUI() override;
    void showAskForm(int type, const std::string& text) override;
    void removeCommonAskForm() override;
    void showBackdrop() override;
    void removeBackdrop() override;

    // roles::ShellNavigation.
    void addOnTop(const std::shared_ptr<platform::DisplayObject>& view) override;
    void removeFromDisplay(const platform::DisplayObject& view) override;
    void removeLoginScreens() override;
    void showLoginScreen() override { showLoginInUI(); }
    void fillLoginScreen(const std::string& userName, const std::string& passWord) override;
    void startLogin() override { loginRoad_.startLogin(); }
    void getServerInfoLogin() override { loginRoad_.getServerInfoLogin(); }
    void requestRoomOccupancy() override { afterLoginSync_.sendOccupancyRequest(); }
    void quitApplication() override;

    // roles::SocketRoad, through the room roads once they are built.
    bool hasLobbyController() const override;
    void tearDownLobby() override;
    void removeRoomTypeScreen() override;
    void backLogin() override;

    Platform platform_;
    ShellState state_;
    web::WebRequestPoster poster_;
    std::unique_ptr<ShellDialogHost> dialogs_;
    ChannelLogin channelLogin_{state_, *this, *this, *this};
    AfterLoginSync afterLoginSync_;
    FirstFigureRoad firstFigureRoad_;
    LoginRoad loginRoad_;
    GpuTouchBlocker gpuTouchBlocker_{platform_.loop};
    std::unique_ptr<platform::SocketFactory> ownSockets_;
    std::unique_ptr<ShellRoomRoads> roomRoads_;
    AccountRegistration accountRegistration_{state_, poster_, *this, *this, channelLogin_};

    std::unique_ptr<util::NativeApplicationUtils> nativeApplicationUtils_;
    std::shared_ptr<platform::MovieClip> showMC_;
    std::shared_ptr<::common::ui::GpuPane> mGpu_;
    std::shared_ptr<platform::DisplayObject> aDLeftPic_;
    std::shared_ptr<platform::DisplayObject> aDRightPic_;
    std::shared_ptr<platform::DisplayObject> apkUpdateTipPic_;
    std::shared_ptr<ui::shell::LoginScreen> loginInUI_;
    std::shared_ptr<ui::shell::OstrelLoginUI> channelLoginUI_;
    std::shared_ptr<ui::shell::UpdateMessageSimUI> updateMessageSimUI_;

    platform::Subscription gpuRootReport_;
    platform::Subscription splashCheck_;
    platform::Subscription askFormLeft_;
    platform::Subscription apkTipTap_;
    std::vector<platform::Subscription> loginScreenEvents_;
    // Every button tapped anywhere gives the tap's sound.
    platform::Subscription buttonTapSound_;
};

}  // namespace zado::main
