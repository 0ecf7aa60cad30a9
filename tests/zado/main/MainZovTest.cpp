#include "zado/main/MainZov.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ShellTestSupport.h"
#include "common/channelhost/ScriptedOstrelExtensionUtil.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/URLUtil.h"

namespace zado::main {
namespace {

using util::ApplicationConst;
using util::SaveData;
using util::ZadoGameConst;

class MainZovTest : public ::testing::Test, public ShellRoadTest {
protected:
    MainZovTest() {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        platform::EventLoop::setCurrent(&loop);
        util::URLUtil::setBrowser(&browser);
        ::common::util::StaticGpuPaneContainer::reset();
        userplayer::ChoiceSeat::reset();
    }
    ~MainZovTest() override {
        entry.reset();
        common::PublicCommonUICollection::reset();
        util::URLUtil::setBrowser(nullptr);
        platform::EventLoop::setCurrent(nullptr);
    }

    MainZov& start(int width, int height) {
        entry = std::make_shared<MainZov>(MainZov::Platform{stage, http, lifecycle, width, height});
        stage.addChild(entry);
        return *entry;
    }
    MainZov& startHosted(const std::string& edition = "quorvpay") {
        MainZov& zov = start(1080, 1920);
        zov.setGameScale(1.5, 1.5);
        zov.setGametype("Zevedu");
        zov.setSdktype(edition);
        zov.setUrl("http://service", "http://cdn", "Zado");
        zov.setGameVersionInfo("Zado", "android", "1.14");
        zov.setLoginUI();
        return zov;
    }
    void endSplash() {
        for (int frame = 0; frame < 200 && entry->showMC() != nullptr; ++frame) {
            loop.advance(loop.frameIntervalMs());
        }
    }

    bool shows(const platform::DisplayObject* view) const {
        return view != nullptr && view->parent() == entry.get();
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Lifecycle lifecycle{loop, nullptr};
    platform::RecordingBrowser browser;
    platform::Stage stage;
    std::shared_ptr<MainZov> entry;
};

TEST_F(MainZovTest, TheStandAloneStartClassifiesTheScreen) {
    struct Case {
        int width, height;
        const char* type;
        double scaleX, scaleY, x, gameScaleY;
    };
    const Case cases[] = {
        {640, 960, "iphone4", 640.0 / 720, 0.75, 0, 640.0 / 720},
        {768, 1024, "ipad", 0.8, 0.8, 96, 768.0 / 720},
        {1536, 2048, "ipad", 1.6, 1.6, 192, 1536.0 / 720},
        {720, 1280, "iphoneX", 1, 1, 0, 1},
        {1125, 2436, "iphoneX", 1.5625, 1.903125, 0, 1.5625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + std::to_string(c.width));
        ApplicationConst::CLIENTTYPE = "mobile";
        MainZov& zov = start(c.width, c.height);
        EXPECT_EQ(ZadoGameConst::SCREEN_TYPE, c.type);
        EXPECT_DOUBLE_EQ(zov.scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(zov.scaleY(), c.scaleY);
        EXPECT_DOUBLE_EQ(ZadoGameConst::SIZE_X_IOS, 1 / c.scaleX);
        EXPECT_DOUBLE_EQ(ZadoGameConst::SIZE_Y_IOS, 1 / c.scaleY);
        EXPECT_DOUBLE_EQ(zov.x(), c.x);
        EXPECT_DOUBLE_EQ(ApplicationConst::GameScaleX, c.height / 1280.0);
        EXPECT_DOUBLE_EQ(ApplicationConst::GameScaleY, c.gameScaleY);
        EXPECT_EQ(ApplicationConst::GAMETYPE, "Zado");
        EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, c.width);
        EXPECT_TRUE(lifecycle.keepAwake());
        ASSERT_NE(zov.showMC(), nullptr);
        EXPECT_EQ(zov.loginInUI(), nullptr);
        stage.removeChild(entry.get());
    }
}

TEST_F(MainZovTest, TheSplashEndsOnTheLoginScreenWithTheSideBarsOnAnIpad) {
    ApplicationConst::CLIENTTYPE = "mobile";
    MainZov& zov = start(768, 1024);
    loop.advance(1);
    EXPECT_NE(::common::util::StaticGpuPaneContainer::Gpu_Pane, nullptr);
    EXPECT_DOUBLE_EQ(::common::util::StaticGpuPaneContainer::Gpu_Pane->x(), 96);
    endSplash();
    ASSERT_EQ(zov.showMC(), nullptr);
    ASSERT_NE(zov.loginInUI(), nullptr);
    EXPECT_EQ(zov.loginInUI()->className(), "LoginInUI");
    const auto right = zov.getChildAt(zov.numChildren() - 3);
    const auto left = zov.getChildAt(zov.numChildren() - 2);
    EXPECT_DOUBLE_EQ(left->x(), -left->width());
    EXPECT_DOUBLE_EQ(right->x(), 720);
    // 96 device pixels wide inside the root's 0.8.
    EXPECT_DOUBLE_EQ(left->width() * zov.scaleX(), 96);
    lifecycle.activate();
    lifecycle.deactivate();
    EXPECT_FALSE(lifecycle.keepAwake());
    lifecycle.quit();
    lifecycle.activate();
    EXPECT_FALSE(lifecycle.keepAwake());
}

TEST_F(MainZovTest, TheHostedStartLeavesTheScreenToTheLauncher) {
    ZadoGameConst::OPEN_TEXT = 0;
    ApplicationConst::ENTER_ZADO_TYPE = "text";
    MainZov& zov = startHosted();
    EXPECT_EQ(ZadoGameConst::OPEN_TEXT, 1);
    EXPECT_EQ(ZadoGameConst::SCREEN_TYPE, "");
    EXPECT_EQ(ZadoGameConst::SIZE_X_IOS, 0);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, 1080);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_HEIGHT, 1920);
    EXPECT_EQ(zov.showMC(), nullptr);
    EXPECT_DOUBLE_EQ(zov.scaleX(), 1);
    EXPECT_FALSE(lifecycle.keepAwake());
    EXPECT_EQ(ApplicationConst::GAMEVERSION, "1.14");
    ASSERT_NE(zov.loginInUI(), nullptr);
    EXPECT_EQ(zov.loginInUI()->className(), "LoginInAndriodUI");
    EXPECT_TRUE(zov.loginInUI()->flashLightMC()->isPlaying());
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_EQ(ApplicationConst::SHOW_INFO_URL, "yuyin");
}

TEST_F(MainZovTest, TheLoginScreenShowsTheRememberedAccount) {
    for (const char* switchValue : {"1", "0"}) {
        SaveData::saveUserName("alice");
        SaveData::savePassword("alice123");
        SaveData::saveJiZhuMiMa(switchValue);
        MainZov& zov = startHosted();
        const bool on = std::string(switchValue) == "1";
        EXPECT_EQ(zov.loginInUI()->getUserName(), "alice");
        EXPECT_EQ(zov.loginInUI()->getPasswd(), on ? "alice123" : "");
        EXPECT_EQ(zov.loginInUI()->isSavePassShownOn(), on);
        EXPECT_EQ(zov.state().saveMiMa, on);
        stage.removeChild(entry.get());
    }
}

TEST_F(MainZovTest, TheToggleSetsTheSwitchButOnlyALoginStoresIt) {
    MainZov& zov = startHosted();
    ASSERT_TRUE(tapView(stage, "savePassSelBtn"));
    EXPECT_FALSE(zov.state().saveMiMa);
    EXPECT_FALSE(zov.loginInUI()->isSavePassShownOn());
    EXPECT_TRUE(SaveData::getJiZhuMiMa());
    ASSERT_TRUE(tapView(stage, "savePassBtn"));
    EXPECT_TRUE(zov.state().saveMiMa);
}

TEST_F(MainZovTest, TheLauncherPathEditorCopiesWhatIsTyped) {
    startHosted();
    ASSERT_TRUE(tapView(stage, "userName"));
    stage.handleTextInput("alice");
    ASSERT_TRUE(tapView(stage, "passwdInput"));
    stage.handleTextInput("alice123");
    EXPECT_EQ(entry->loginInUI()->getUserName(), "alice");
    ASSERT_TRUE(tapView(stage, "loginTextBackdrop"));
    EXPECT_EQ(entry->loginInUI()->getPasswd(), "alice123");
    EXPECT_EQ(platform::ViewFinder::findTouchable(stage, "loginTextUI"), nullptr);
    ASSERT_TRUE(tapView(stage, "loginBtn"));
    EXPECT_EQ(lastRequest().url, "http://service/web/CheckUser.do");
}

TEST_F(MainZovTest, AVersionMismatchShowsTheNoticeOverABackdrop) {
    MainZov& zov = startHosted();
    zov.setUpdateMessage("客户端版本过低，无法正常登陆游戏!", "请下载最新安装包");
    const auto notice = zov.getChildAt(zov.numChildren() - 1);
    EXPECT_EQ(notice->className(), "UpdateMessageSimUI");
    EXPECT_EQ(zov.getChildAt(zov.numChildren() - 2)->className(), "TransparentShelterUI");
    // A later mismatch shows the first notice again, unchanged.
    zov.setUpdateMessage("other", "http://dl");
    EXPECT_EQ(zov.getChildAt(zov.numChildren() - 1), notice);
    EXPECT_EQ(std::static_pointer_cast<ui::shell::UpdateMessageSimUI>(notice)->downloadUrl(),
              "请下载最新安装包");
}

TEST_F(MainZovTest, TheBlockerRunsOnlyTheLastRequestAfterTenMilliseconds) {
    MainZov& zov = startHosted();
    zov.showOrRemoveShap(0);
    loop.advance(10);  // nothing to block yet: no GPU view holder
    userplayer::ChoiceSeat::initGameGpuUI();
    const auto& holder = userplayer::ChoiceSeat::gameGpuUI;
    zov.showOrRemoveShap(0);
    loop.advance(9);
    EXPECT_FALSE(holder->hasShape());
    loop.advance(1);
    EXPECT_TRUE(holder->hasShape());
    zov.showOrRemoveShap(1);
    loop.advance(5);
    zov.showOrRemoveShap(0);
    loop.advance(10);
    EXPECT_TRUE(holder->hasShape());
    zov.showOrRemoveShap(1);
    zov.showGpuShap();
    loop.advance(20);
    EXPECT_TRUE(holder->hasShape());
    zov.removeGpuShap();
    EXPECT_FALSE(holder->hasShape());
}

TEST_F(MainZovTest, TheChangePasswordPageOpensInTheBrowser) {
    MainZov& zov = startHosted();
    zov.clickUpdatePassBtn();
    EXPECT_EQ(browser.opened(),
              std::vector<std::string>{"http://service/web/member/PassChange.do"});
}

TEST_F(MainZovTest, TheRegisterButtonOpensTheFormThatTheRoomScreenTakesAway) {
    MainZov& zov = startHosted();
    ASSERT_TRUE(tapView(stage, "registerBtn"));
    const auto& form = zov.accountRegistration().form();
    ASSERT_TRUE(shows(form.get()));
    EXPECT_TRUE(shows(zov.dialogs().shelter().get()));
    zov.defaultMap({});
    EXPECT_FALSE(shows(form.get()));
    EXPECT_FALSE(shows(zov.dialogs().shelter().get()));
    EXPECT_FALSE(shows(zov.loginInUI().get()));
}

TEST_F(MainZovTest, AChannelEditionShowsItsOwnLoginScreenAndReturnsToIt) {
    MainZov& zov = startHosted("ostrel");
    EXPECT_EQ(zov.loginInUI(), nullptr);
    const auto& screen = zov.channelLogin().loginScreen();
    ASSERT_TRUE(shows(screen.get()));
    zov.defaultMap({});
    EXPECT_FALSE(shows(screen.get()));
    zov.roomRoads().session().backLogin();
    EXPECT_TRUE(shows(screen.get()));
}

TEST_F(MainZovTest, TheChannelUtilityJoinsTheLoginRoadAndItsHooks) {
    MainZov& zov = startHosted("ostrel");
    zov.setUrl("http://service", "", "");
    auto ostrel = std::make_shared<::common::channelhost::ScriptedOstrelExtensionUtil>(
        http, ::common::channelhost::ScriptedChannelAccount::Script{
                  true, ::common::channelevent::ChannelUserInfo("ostrel7", "pw7")});
    zov.channelLogin().setostrelExtensionUtil(ostrel);
    ASSERT_TRUE(tapView(stage, "loginBtn"));
    loop.advance(0);
    ASSERT_EQ(lastRequest().url, "http://service/web/GetIOSServerInfo.do");
    respondLast(
        "<root><info><serveUrl>http://other</serveUrl><requestURL>Zado</requestURL>"
        "<CDNUrl>http://cdn</CDNUrl></info></root>");
    loop.advance(0);
    // The account check of the utility answers with the bound account: the web login follows.
    EXPECT_EQ(lastRequest().url, "http://other/web/CheckUser.do");
    zov.defaultMap({});
    zov.roomRoads().roomChoice().clickBackBtn();
    loop.advance(0);
    EXPECT_EQ(ostrel->account().calls(),
              (std::vector<std::string>{"setServeUrl http://service", "doSdkInit", "doSdkLogin",
                                        "setServeUrl http://other", "doSdkAntiAddictionQuery",
                                        "doSdkQuit", "stopActiveTimer"}));
    EXPECT_TRUE(shows(zov.channelLogin().loginScreen().get()));
}

TEST_F(MainZovTest, OkOnTheQuitQuestionQuitsTheApplication) {
    MainZov& zov = startHosted();
    zov.roomRoads().handOver().handleKeys();
    ASSERT_TRUE(shows(zov.dialogs().askForm().get()));
    zov.dialogs().askForm()->clickOk();
    EXPECT_TRUE(lifecycle.exiting());
}

TEST_F(MainZovTest, TheRegisteredAskFormOutlivesTheEntryObjectWithoutCallingItBack) {
    const auto askForm = startHosted().dialogs().askForm();
    stage.removeChild(entry.get());
    entry.reset();
    askForm->showAskFormInfo(ui::shell::CommonAskForm::kTypeQuit, "q");
    stage.addChild(askForm);
    askForm->clickOk();
    // Only the loop's own quit is left: the application of the gone entry object is not told.
    EXPECT_FALSE(lifecycle.exiting());
}

}  // namespace
}  // namespace zado::main
