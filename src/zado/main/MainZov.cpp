#include "zado/main/MainZov.h"

#include <exception>

#include "common/util/StaticGpuPaneContainer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "zado/main/RoomChoice.h"
#include "zado/res/ScaleBack.h"
#include "zado/sound/EffectSounds.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/LoginInAndriodUI.h"
#include "zado/ui/shell/LoginInUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/Edition.h"
#include "zado/util/SaveData.h"
#include "zado/util/URLUtil.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {

using platform::ArtLibrary;
using util::ApplicationConst;
using util::ZadoGameConst;

namespace {
constexpr double kShowMcX = 75;
constexpr double kShowMcY = 356;
}  // namespace

MainZov::MainZov(Platform platform)
    : platform_(platform),
      poster_(platform.http),
      afterLoginSync_(state_, poster_, *this,
                      {[this] { firstFigureRoad_.showRegisterFigureUI(); },
                       [this](const AfterLoginSync::RoomList& rooms) { defaultMap(rooms); }}),
      firstFigureRoad_(state_, poster_, *this, afterLoginSync_, *this, platform_.loop),
      loginRoad_(
          state_, poster_, *this,
          {[this] { afterLoginSync_.selectGameType(); },
           [this](const std::string& message, const std::string& link) {
               setUpdateMessage(message, link);
           },
           [this](const std::string& serveUrl) { channelLogin_.serviceUrlChanged(serveUrl); },
           [this] { return channelLogin_.continueAfterServiceInfo(); }}) {
    setName("mainZov");
    state_.serveUrl = DEFAULT_SERVE_URL;
    buttonTapSound_ = platform.stage.onButtonTap([] { sound::EffectSounds::playTap(); });
    try {
        construct();
    } catch (const std::exception& failure) {
        ZADO_LOG(Warning, "start-up failed: " << failure.what());
        checkApkUpdateTip();
    }
}

MainZov::~MainZov() {
    // The registry keeps the ask form beyond this object; its quit must not call back here.
    if (dialogs_ != nullptr) {
        dialogs_->askForm()->setQuitAction({});
    }
}

void MainZov::construct() {
    RoomChoice::forgetRoom();
    ApplicationConst::SHOW_INFO_URL = "yuyin";
    ZadoGameConst::SCREEN_TYPE.clear();
    ZadoGameConst::SIZE_X_IOS = 0;
    ZadoGameConst::SIZE_Y_IOS = 0;
    ZadoGameConst::OPEN_TEXT = 1;
    // Classifies the screen on the "mobile" client type and records the resolution on every
    // client type, before any dialog reads it.
    const auto rootScale = ZadoGameConst::initScreen(platform_.screenWidth, platform_.screenHeight);
    const bool standAlone = rootScale.has_value();
    if (standAlone) {
        startStandAlone(*rootScale);
    }

    dialogs_ = std::make_unique<ShellDialogHost>(*this, platform_.loop);
    if (platform_.sockets == nullptr) {
        ownSockets_ = std::make_unique<platform::TcpSocketFactory>(platform_.loop);
        platform_.sockets = ownSockets_.get();
    }
    roomRoads_ = std::make_unique<ShellRoomRoads>(
        ShellRoomRoads::Roles{state_, *this, *this, channelLogin_},
        ShellRoomRoads::Parts{platform_.loop, *this, platform_.stage, *platform_.sockets,
                              gpuTouchBlocker_, poster_, *dialogs_->askForm(), platform_.voices});
    dialogs_->askForm()->setQuitAction([this] { quitApplication(); });
    askFormLeft_ = dialogs_->askForm()->addEventListener(
        platform::DisplayObject::kRemovedFromStageEvent, [this] { showOrRemoveShap(1); });
    state_.saveMiMa = util::SaveData::getJiZhuMiMa();

    if (standAlone) {
        const double vertical =
            static_cast<double>(platform_.screenHeight) / ZadoGameConst::SCREEN_USE_HEIGHT;
        const double horizontal =
            static_cast<double>(platform_.screenWidth) / ZadoGameConst::SCREEN_USE_WIDTH;
        setGameScale(vertical, horizontal);
        setGametype("Zado");
        addChild(showMC_);
        showMC_->gotoAndPlay(1);
        splashCheck_ = platform_.loop.onFrame([this] { showMcHandler(); });
    }
    state_.loginClick = 0;
}

void MainZov::startStandAlone(const ZadoGameConst::RootScale& scale) {
    nativeApplicationUtils_ = std::make_unique<util::NativeApplicationUtils>(platform_.application);
    setScale(scale.horizontal, scale.vertical);
    // The design area is centred between the side bars by the margin it leaves.
    const bool ipad = ZadoGameConst::SCREEN_TYPE == "ipad";
    const double margin =
        ipad ? (platform_.screenWidth - ZadoGameConst::SCREEN_USE_WIDTH * scale.horizontal) / 2 : 0;
    setPosition(margin, 0);

    showMC_ = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create("ShowMC"));
    if (showMC_ == nullptr) {
        showMC_ = std::make_shared<platform::MovieClip>();
    }
    showMC_->setName("showMC");
    showMC_->stop();
    showMC_->setPosition(kShowMcX, kShowMcY);

    mGpu_ = std::make_shared<::common::ui::GpuPane>();
    platform_.stage.gpuRoot().addChild(mGpu_);
    gpuRootReport_ = platform_.loop.callLater(0, [this] { startGame(mGpu_); });

    if (ipad) {
        aDLeftPic_ = ArtLibrary::create("ADLeftPic");
        aDRightPic_ = ArtLibrary::create("ADRightPic");
        const res::Scale barScale =
            res::ScaleBack::forSideBar(ZadoGameConst::SCREEN_TYPE, ZadoGameConst::SIZE_X_IOS);
        aDLeftPic_->setScaleX(barScale.x);
        aDLeftPic_->setPosition(-aDLeftPic_->width(), 0);
        aDRightPic_->setScaleX(barScale.x);
        aDRightPic_->setPosition(ZadoGameConst::OPTION_WIDTH, 0);
    }
}

void MainZov::startGame(std::shared_ptr<::common::ui::GpuPane> root) {
    root->setPosition(x(), y());
    ::common::util::StaticGpuPaneContainer::Gpu_Pane = std::move(root);
}

void MainZov::showMcHandler() {
    if (showMC_ == nullptr || showMC_->currentFrame() != showMC_->totalFrames()) {
        return;
    }
    splashCheck_.reset();
    showMC_->gotoAndStop(showMC_->totalFrames());
    removeChild(showMC_.get());
    showMC_.reset();
    if (aDRightPic_ != nullptr) {
        addChild(aDRightPic_);
        addChild(aDLeftPic_);
    }
    setLoginUI();
}

void MainZov::checkApkUpdateTip() {
    apkUpdateTipPic_ = ArtLibrary::create("ApkUpdateTipPic");
    apkUpdateTipPic_->setName("apkUpdateTipPic");
    apkUpdateTipPic_->setScale(1 / scaleX(), 1 / scaleY());
    ui::shell::DialogParts::centreOnDesignArea(*apkUpdateTipPic_);
    addChild(apkUpdateTipPic_);
    apkTipTap_ = apkUpdateTipPic_->onTap([this] { openZarnPage(); });
}

void MainZov::openZarnPage() {
    util::URLUtil::openWindow(ZARN_PAGE_URL);
}

void MainZov::setGameScale(double vertical, double horizontal) {
    ApplicationConst::GameScaleX = vertical;
    ApplicationConst::GameScaleY = horizontal;
}

void MainZov::setGametype(const std::string& gameType) {
    ApplicationConst::GAMETYPE = gameType;
}

void MainZov::setSdktype(const std::string& edition) {
    ApplicationConst::SDK_PLATFORM_TYPE = edition;
}

void MainZov::setUrl(const std::string& serveUrl, const std::string& cdnUrl,
                     const std::string& requestUrl) {
    state_.serveUrl = serveUrl;
    state_.CDNUrl = cdnUrl;
    state_.requestURL = requestUrl;
}

void MainZov::setGameVersionInfo(const std::string& gameName, const std::string& clientType,
                                 const std::string& gameVersion) {
    ApplicationConst::GAMENAME = gameName;
    ApplicationConst::CLIENTTYPE = clientType;
    ApplicationConst::GAMEVERSION = gameVersion;
}

bool MainZov::remembersAccount() {
    return util::Edition::current().remembersAccount;
}

bool MainZov::showsChannelLoginScreen() {
    return ApplicationConst::CLIENTTYPE != "mobile" && util::Edition::current().channel;
}

void MainZov::setLoginUI() {
    if (showsChannelLoginScreen()) {
        // Its buttons speak to the channel utility; the remembered account is not offered.
        channelLoginUI_ = channelLogin_.loginScreen();
        ui::shell::DialogParts::centreOnDesignArea(*channelLoginUI_);
        showLoginInUI();
        return;
    }
    if (ApplicationConst::CLIENTTYPE == "mobile") {
        loginInUI_ = std::make_shared<ui::shell::LoginInUI>();
    } else {
        loginInUI_ = std::make_shared<ui::shell::LoginInAndriodUI>();
    }
    ui::shell::DialogParts::centreOnDesignArea(*loginInUI_);
    showLoginInUI();
    listenToLoginScreen();
    showRememberedAccount();
}

void MainZov::listenToLoginScreen() {
    using ui::shell::LoginScreen;
    using ui::shell::SavePassToggle;
    loginScreenEvents_.clear();
    loginScreenEvents_.push_back(
        loginInUI_->addEventListener(LoginScreen::kLoginEvent, [this] { clickLoginBtn(); }));
    loginScreenEvents_.push_back(loginInUI_->addEventListener(
        LoginScreen::kRegisterEvent, [this] { accountRegistration_.clickRegisterBtn(); }));
    loginScreenEvents_.push_back(loginInUI_->addEventListener(LoginScreen::kUpdatePassEvent,
                                                              [this] { clickUpdatePassBtn(); }));
    loginScreenEvents_.push_back(loginInUI_->addEventListener(SavePassToggle::kTurnedOnEvent,
                                                              [this] { clickSavePassEvent(); }));
    loginScreenEvents_.push_back(loginInUI_->addEventListener(SavePassToggle::kTurnedOffEvent,
                                                              [this] { clickSavePassSelEvent(); }));
}

void MainZov::showRememberedAccount() {
    if (remembersAccount()) {
        loginInUI_->setUserName(util::SaveData::getUserName());
    }
    if (!state_.saveMiMa) {
        removeJiZhuMiMa();
    } else {
        setJiZhuMimA();
        if (remembersAccount()) {
            loginInUI_->setPasswd(util::SaveData::getPassword());
        }
    }
}

void MainZov::clickLoginBtn() {
    if (loginInUI_ != nullptr) {
        loginRoad_.clickLoginBtn(loginInUI_->getUserName(), loginInUI_->getPasswd());
    }
}

void MainZov::clickUpdatePassBtn() {
    util::URLUtil::openWindow(state_.serveUrl + kPassChangePath, "_blank");
}

void MainZov::clickSavePassEvent() {
    state_.saveMiMa = true;
    if (remembersAccount()) {
        loginInUI_->ShowSavePassBtn();
    }
}

void MainZov::clickSavePassSelEvent() {
    state_.saveMiMa = false;
    if (remembersAccount()) {
        loginInUI_->ShowSavePassSelBtn();
    }
}

void MainZov::removeJiZhuMiMa() {
    if (remembersAccount()) {
        loginInUI_->clickSavePassSelBtn();
    }
}

void MainZov::setJiZhuMimA() {
    if (remembersAccount()) {
        loginInUI_->clickSavePassBtn();
    }
}

template <typename Action>
void MainZov::forLoginScreen(const Action& action) {
    if (loginInUI_ != nullptr) {
        action(loginInUI_);
    } else if (channelLoginUI_ != nullptr) {
        action(channelLoginUI_);
    }
}

void MainZov::removeLoginInUI() {
    forLoginScreen([this](const auto& screen) {
        removeChild(screen.get());
        screen->stopFlashLightMC();
    });
}

void MainZov::showLoginInUI() {
    forLoginScreen([this](const auto& screen) {
        screen->playFlashLightMC();
        addChild(screen);
    });
}

void MainZov::setUpdateMessage(const std::string& message, const std::string& downloadUrl) {
    if (updateMessageSimUI_ == nullptr) {
        updateMessageSimUI_ = std::make_shared<ui::shell::UpdateMessageSimUI>();
        updateMessageSimUI_->setMessage(message, downloadUrl);
        ui::shell::DialogParts::centreOnDesignArea(*updateMessageSimUI_);
    }
    addChild(dialogs_->shelter());
    addChild(updateMessageSimUI_);
}

void MainZov::defaultMap(const AfterLoginSync::RoomList& rooms) {
    roomRoads_->roomChoice().defaultMap(rooms);
}

void MainZov::setMessage(const std::string& text) {
    if (dialogs_ != nullptr) {
        dialogs_->setMessage(text);
    }
}

void MainZov::setSysMessage(const std::string& text) {
    if (dialogs_ != nullptr) {
        dialogs_->setSysMessage(text);
    }
}

void MainZov::removeSysMessage() {
    if (dialogs_ != nullptr) {
        dialogs_->removeSysMessage();
    }
}

void MainZov::removePrompt() {
    if (dialogs_ != nullptr) {
        dialogs_->prompt()->close();
    }
}

void MainZov::removeXiaoLaBaUI() {
    if (dialogs_ != nullptr) {
        dialogs_->removeXiaoLaBaUI();
    }
}

void MainZov::initLaBaUI() {
    dialogs_->setLobbyController(roomRoads_->layers().choiceSeat());
    dialogs_->startLaBa();
}

void MainZov::showAskForm(int type, const std::string& text) {
    const auto& askForm = dialogs_->askForm();
    askForm->showAskFormInfo(type, text);
    addChild(askForm);
}

void MainZov::removeCommonAskForm() {
    removeFromDisplay(*dialogs_->askForm());
}

void MainZov::showBackdrop() {
    addChild(dialogs_->shelter());
}

void MainZov::removeBackdrop() {
    dialogs_->removeTransparentShelterUI();
}

void MainZov::addOnTop(const std::shared_ptr<platform::DisplayObject>& view) {
    addChild(view);
}

void MainZov::removeFromDisplay(const platform::DisplayObject& view) {
    if (view.parent() == this) {
        removeChild(&view);
    }
}

void MainZov::removeLoginScreens() {
    removeLoginInUI();
    accountRegistration_.closeBtnEvent();
    firstFigureRoad_.removeRegisterFigureUI();
}

void MainZov::fillLoginScreen(const std::string& userName, const std::string& passWord) {
    if (loginInUI_ != nullptr) {
        loginInUI_->setUserName(userName);
        loginInUI_->setPasswd(passWord);
    }
}

void MainZov::quitApplication() {
    platform_.application.quit();
}

bool MainZov::hasLobbyController() const {
    return roomRoads_ != nullptr && roomRoads_->layers().choiceSeat() != nullptr;
}

void MainZov::tearDownLobby() {
    roomRoads_->session().forgetRoom();
    roomRoads_->session().closeGameSocket();
    roomRoads_->layers().dropChoiceSeat();
}

void MainZov::removeRoomTypeScreen() {
    roomRoads_->layers().takeOffRoomScreens();
}

void MainZov::backLogin() {
    roomRoads_->session().backLogin();
}

void MainZov::showMsgDiaUI(const std::string& text) {
    if (roomRoads_ == nullptr) {
        return;
    }
    if (const auto& choiceSeat = roomRoads_->layers().choiceSeat()) {
        choiceSeat->showGameOverMsgDiaUI(text);
    }
}

void MainZov::setostrelExtensionUtil(std::shared_ptr<ChannelLogin::OstrelUtil> util) {
    channelLogin_.setostrelExtensionUtil(std::move(util));
}

void MainZov::setPalvexExtensionUtil(std::shared_ptr<ChannelLogin::PalvexUtil> util) {
    channelLogin_.setPalvexExtensionUtil(std::move(util));
}

void MainZov::setFenwaExtensionUtil(std::shared_ptr<ChannelLogin::FenwaUtil> util) {
    channelLogin_.setFenwaExtensionUtil(std::move(util));
}

void MainZov::setRundoExtensionUtil(std::shared_ptr<ChannelLogin::RundoUtil> util) {
    channelLogin_.setRundoExtensionUtil(std::move(util));
}

void MainZov::setJyExtensionUtil(std::shared_ptr<ChannelLogin::JyUtil> util) {
    channelLogin_.setJyExtensionUtil(std::move(util));
}

}  // namespace zado::main
