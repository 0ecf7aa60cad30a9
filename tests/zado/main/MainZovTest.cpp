/*
 * Drives a real MainZov on an in-memory stage, with a manual clock, recorded browser and scripted
 * web replies, and checks what the user would see and which requests go out. Two ways in are
 * covered: start() alone, where a "mobile" client sizes the screen and plays a splash, and
 * startHosted(), where a launcher hands over its settings and asks for the login screen. From
 * there the tests tap views by name, answer the last request, and call defaultMap() to bring the
 * room screen. Time moves when a test advances the loop, so delays are exact. Much state is
 * process-wide (ApplicationConst, ZadoGameConst, SaveData), which is why tests set the values they
 * depend on first.
 */
#include "zado/main/MainZov.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/channelhost/ScriptedOstrelExtensionUtil.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/display/ViewFinder.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/RecordingSoundPlayer.h"
#include "support/TestFinger.h"
#include "support/WebRoadFixture.h"
#include "zado/main/GpuTouchBlocker.h"
#include "zado/main/TableMakers.h"
#include "zado/main/WebAccountRegistrar.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/URLUtil.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {
namespace {

using testsupport::TestFinger;

using util::ApplicationConst;
using util::SaveData;
using util::ZadoGameConst;

// Web requests and their scripted answers come from WebRoadFixture; as a base class it is built
// before the members below and outlives them, so the http client handed to the entry stays valid
// for the entry's lifetime.
class MainZovTest : public ::testing::Test, public testsupport::WebRoadFixture {
protected:
    // Art, current loop and browser are process-wide hooks, so they are set before a test body can
    // build an entry.
    MainZovTest() {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        platform::EventLoop::setCurrent(&loop);
        util::URLUtil::setBrowser(&browser);
    }
    ~MainZovTest() override {
        // The fixture's reference is dropped while the loop is still current, so teardown of an
        // entry that ends here can still reach it.
        entry.reset();
        platform::EventLoop::setCurrent(nullptr);
    }

    // The fixture and the stage both hold the entry, so destroying it takes removeChild() as well
    // as entry.reset(). The returned reference is good until the next start(); tests that start
    // repeatedly take the old entry off the stage first, or two would be on display together.
    MainZov& start(int width, int height) {
        entry = std::make_shared<MainZov>(
            MainZov::Platform{loop, stage, http, lifecycle, width, height});
        stage.addChild(entry);
        return *entry;
    }
    // Plays the launcher's part. The edition decides which login screen appears ("quorvpay" gives
    // LoginInAndriodUI, "ostrel" gives OstrelLoginUI), and the urls and version are used by later
    // requests, so setLoginUI() comes last. The scale 1.5 fits the screen: 1080 / 720 and 1920 /
    // 1280.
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
        // The limit of 200 frames keeps a splash that does not finish from hanging the run; the
        // caller's check on splash() then reports it.
        for (int frame = 0; frame < 200 && splash() != nullptr; ++frame) {
            loop.advance(loop.frameIntervalMs());
        }
    }

    // Looks at the direct parent, so a view nested deeper in another child counts as not shown,
    // and null gives false.
    bool shows(const platform::DisplayObject* view) const {
        return view != nullptr && view->parent() == entry.get();
    }
    // The entry object's child of that class, or nullptr.
    template <typename View = platform::DisplayObject>
    std::shared_ptr<View> shown(const std::string& className) const {
        for (const auto& child : entry->children()) {
            if (child->className() == className) {
                // The first child with the class name settles the search: if it is not a View, the
                // cast gives nullptr and later children are not tried.
                return std::dynamic_pointer_cast<View>(child);
            }
        }
        return nullptr;
    }
    std::shared_ptr<platform::DisplayObject> splash() const {
        return entry->getChildByName("showMC");
    }
    // The own-account login screen on the display, or nullptr.
    std::shared_ptr<ui::shell::LoginScreen> loginScreen() const {
        for (const auto& child : entry->children()) {
            if (auto screen = std::dynamic_pointer_cast<ui::shell::LoginScreen>(child)) {
                return screen;
            }
        }
        return nullptr;
    }

    // Declaration order matters: the loop is built on the clock and the lifecycle on the loop.
    // Destruction runs backwards, so the entry and the stage go before the loop, lifecycle and
    // browser.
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
    // The design area is 720 by 1280. Other types stretch each axis by itself: 1125x2436 gives
    // 1125 / 720 = 1.5625 and 2436 / 1280 = 1.903125. An "ipad" uses the height's scale on both
    // axes and centres the rest: 768x1024 gives 1024 / 1280 = 0.8, the area is 720 * 0.8 = 576
    // wide, and x is (768 - 576) / 2 = 96.
    const Case cases[] = {
        {640, 960, "iphone4", 640.0 / 720, 0.75, 0, 640.0 / 720},
        {768, 1024, "ipad", 0.8, 0.8, 96, 768.0 / 720},
        {1536, 2048, "ipad", 1.6, 1.6, 192, 1536.0 / 720},
        {720, 1280, "iphoneX", 1, 1, 0, 1},
        {1125, 2436, "iphoneX", 1.5625, 1.903125, 0, 1.5625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + std::to_string(c.width));
        // Set again on each round, before start(), because it selects the stand-alone road and is
        // process-wide.
        ApplicationConst::CLIENTTYPE = "mobile";
        MainZov& zov = start(c.width, c.height);
        EXPECT_EQ(ZadoGameConst::SCREEN_TYPE, c.type);
        EXPECT_DOUBLE_EQ(zov.scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(zov.scaleY(), c.scaleY);
        EXPECT_DOUBLE_EQ(ZadoGameConst::SIZE_X_IOS, 1 / c.scaleX);
        EXPECT_DOUBLE_EQ(ZadoGameConst::SIZE_Y_IOS, 1 / c.scaleY);
        EXPECT_DOUBLE_EQ(zov.x(), c.x);
        // GameScaleX is taken from the height and GameScaleY from the width, so for 768x1024 they
        // are 0.8 and 768 / 720. They differ from the root's own scale on an ipad.
        EXPECT_DOUBLE_EQ(ApplicationConst::GameScaleX, c.height / 1280.0);
        EXPECT_DOUBLE_EQ(ApplicationConst::GameScaleY, c.gameScaleY);
        EXPECT_EQ(ApplicationConst::GAMETYPE, "Zado");
        EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, c.width);
        EXPECT_TRUE(lifecycle.keepAwake());
        ASSERT_NE(splash(), nullptr);
        EXPECT_EQ(loginScreen(), nullptr);
        // Without this the stage would keep the old entry beside the next round's.
        stage.removeChild(entry.get());
    }
}

TEST_F(MainZovTest, TheSplashEndsOnTheLoginScreenWithTheSideBarsOnAnIpad) {
    ApplicationConst::CLIENTTYPE = "mobile";
    MainZov& zov = start(768, 1024);
    loop.advance(1);
    EXPECT_NE(::common::util::StaticGpuPaneContainer::Gpu_Pane, nullptr);
    // The pane lies in device pixels, at the same 96 by which the scaled root is shifted.
    EXPECT_DOUBLE_EQ(::common::util::StaticGpuPaneContainer::Gpu_Pane->x(), 96);
    endSplash();
    ASSERT_EQ(splash(), nullptr);
    ASSERT_NE(loginScreen(), nullptr);
    EXPECT_EQ(loginScreen()->className(), "LoginInUI");
    // The bars sit just below the topmost child, right one first. In root units they touch the
    // design area's edges: the left one ends at 0, the right one starts at 720.
    const auto right = zov.getChildAt(zov.numChildren() - 3);
    const auto left = zov.getChildAt(zov.numChildren() - 2);
    EXPECT_DOUBLE_EQ(left->x(), -left->width());
    EXPECT_DOUBLE_EQ(right->x(), 720);
    // 96 device pixels wide inside the root's 0.8.
    EXPECT_DOUBLE_EQ(left->width() * zov.scaleX(), 96);
    // Deactivation releases the keep-awake flag, and after quit() a new activation must not take
    // it back.
    lifecycle.activate();
    lifecycle.deactivate();
    EXPECT_FALSE(lifecycle.keepAwake());
    lifecycle.quit();
    lifecycle.activate();
    EXPECT_FALSE(lifecycle.keepAwake());
}

TEST_F(MainZovTest, TheHostedStartLeavesTheScreenToTheLauncher) {
    // Both values are set to something the start has to change, so the checks below cannot pass on
    // leftovers.
    ZadoGameConst::OPEN_TEXT = 0;
    ApplicationConst::ENTER_ZADO_TYPE = "text";
    MainZov& zov = startHosted();
    EXPECT_EQ(ZadoGameConst::OPEN_TEXT, 1);
    // An empty type and a zero size show that the stand-alone classification did not run, while
    // the real width and height are still recorded. The root also stays at scale 1 although the
    // launcher passed 1.5.
    EXPECT_EQ(ZadoGameConst::SCREEN_TYPE, "");
    EXPECT_EQ(ZadoGameConst::SIZE_X_IOS, 0);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, 1080);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_HEIGHT, 1920);
    EXPECT_EQ(splash(), nullptr);
    EXPECT_DOUBLE_EQ(zov.scaleX(), 1);
    EXPECT_FALSE(lifecycle.keepAwake());
    EXPECT_EQ(ApplicationConst::GAMEVERSION, "1.14");
    ASSERT_NE(loginScreen(), nullptr);
    EXPECT_EQ(loginScreen()->className(), "LoginInAndriodUI");
    EXPECT_TRUE(loginScreen()->flashLightMC()->isPlaying());
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_EQ(ApplicationConst::SHOW_INFO_URL, "yuyin");
}

TEST_F(MainZovTest, TheLoginScreenShowsTheRememberedAccount) {
    // Name and password are stored in both rounds; the switch alone decides whether the password
    // is filled in. With "0" the screen shows an empty password even though one is saved.
    for (const char* switchValue : {"1", "0"}) {
        SaveData::saveUserName("alice");
        SaveData::savePassword("alice123");
        SaveData::saveJiZhuMiMa(switchValue);
        startHosted();
        const bool on = std::string(switchValue) == "1";
        EXPECT_EQ(loginScreen()->getUserName(), "alice");
        EXPECT_EQ(loginScreen()->getPasswd(), on ? "alice123" : "");
        EXPECT_EQ(loginScreen()->isSavePassShownOn(), on);
        stage.removeChild(entry.get());
    }
}

// The two buttons are the two faces of one toggle: savePassSelBtn is tapped to switch off,
// savePassBtn to switch on again.
TEST_F(MainZovTest, TheToggleSetsTheSwitchButOnlyALoginStoresIt) {
    startHosted();
    loginScreen()->setUserName("alice");
    loginScreen()->setPasswd("alice123");
    ASSERT_TRUE(TestFinger::tap(stage, "savePassSelBtn"));
    EXPECT_FALSE(loginScreen()->isSavePassShownOn());
    // The screen already shows off while the stored switch still reads on, so leaving without a
    // login changes nothing.
    EXPECT_TRUE(SaveData::getJiZhuMiMa());
    ASSERT_TRUE(TestFinger::tap(stage, "savePassBtn"));
    EXPECT_TRUE(loginScreen()->isSavePassShownOn());
    // Switched off once more, so the login below has a changed value to store.
    ASSERT_TRUE(TestFinger::tap(stage, "savePassSelBtn"));

    ASSERT_TRUE(TestFinger::tap(stage, "loginBtn"));
    ASSERT_EQ(lastRequest().url, "http://service/web/CheckUser.do");
    // downVersion equals the 1.14 given in startHosted(), so the login is not stopped by a version
    // mismatch. Its success is what writes the switch, and with the switch off the saved password
    // ends up empty.
    respondLast(R"(<root loginSuccess="true" downVersion="1.14" registerFigure="-1">)"
                R"(<room><gameType>ZadoGameMobile</gameType></room></root>)");
    EXPECT_FALSE(SaveData::getJiZhuMiMa());
    EXPECT_EQ(SaveData::getPassword(), "");
}

TEST_F(MainZovTest, EveryButtonTappedGivesTheTapSoundWhileTheEntryLives) {
    platform::RecordingSoundPlayer player;
    sound::NwSoundHelper::setSoundPlayer(&player);
    startHosted();
    ASSERT_TRUE(TestFinger::tap(stage, "savePassSelBtn"));
    ASSERT_TRUE(TestFinger::tap(stage, "savePassBtn"));
    EXPECT_EQ(player.played(), (std::vector<std::string>{"EffectTap", "EffectTap"}));

    // This button hangs on the stage itself, so it is still there to tap once the entry is gone.
    auto button = stage.addChild(platform::ArtLibrary::create("LoginBtn"));
    // Both owners have to let go; with either reference left the entry would live on and the last
    // tap would still sound.
    stage.removeChild(entry.get());
    entry.reset();
    ASSERT_TRUE(TestFinger::tap(stage, *button));
    EXPECT_EQ(player.played().size(), 2u) << "no entry, no tap sound";
    // The player is a local object and the helper is process-wide, so the pointer must be cleared
    // before the test returns.
    sound::NwSoundHelper::setSoundPlayer(nullptr);
}

// Tapping a login field opens a separate editor, loginTextUI, and typed text goes there. The login
// screen's own fields must follow it, because the login request is made from them.
TEST_F(MainZovTest, TheLauncherPathEditorCopiesWhatIsTyped) {
    startHosted();
    ASSERT_TRUE(TestFinger::tap(stage, "userName"));
    stage.handleTextInput("alice");
    ASSERT_TRUE(TestFinger::tap(stage, "passwdInput"));
    stage.handleTextInput("alice123");
    EXPECT_EQ(loginScreen()->getUserName(), "alice");
    // A tap on the backdrop closes the editor; once it takes no more touches, the login button can
    // be tapped.
    ASSERT_TRUE(TestFinger::tap(stage, "loginTextBackdrop"));
    EXPECT_EQ(loginScreen()->getPasswd(), "alice123");
    EXPECT_EQ(platform::ViewFinder::findTouchable(stage, "loginTextUI"), nullptr);
    ASSERT_TRUE(TestFinger::tap(stage, "loginBtn"));
    EXPECT_EQ(lastRequest().url, "http://service/web/CheckUser.do");
}

TEST_F(MainZovTest, AVersionMismatchShowsTheNoticeOverABackdrop) {
    MainZov& zov = startHosted();
    zov.setUpdateMessage("客户端版本过低，无法正常登陆游戏!", "请下载最新安装包");
    // The order matters: the backdrop lies directly beneath the notice, above the rest of the
    // login screen.
    const auto notice = zov.getChildAt(zov.numChildren() - 1);
    EXPECT_EQ(notice->className(), "UpdateMessageSimUI");
    EXPECT_EQ(zov.getChildAt(zov.numChildren() - 2)->className(), "TransparentShelterUI");
    // A later mismatch shows the first notice again, unchanged.
    zov.setUpdateMessage("other", "http://dl");
    EXPECT_EQ(zov.getChildAt(zov.numChildren() - 1), notice);
    EXPECT_EQ(std::static_pointer_cast<ui::shell::UpdateMessageSimUI>(notice)->downloadUrl(),
              "请下载最新安装包");
}

// In showOrRemoveShap() 0 asks for the blocking shape and 1 for its removal, both delayed by 10
// ms. showGpuShap() and removeGpuShap() act at once.
TEST_F(MainZovTest, TheBlockerRunsOnlyTheLastRequestAfterTenMilliseconds) {
    MainZov& zov = startHosted();
    // This request falls due before a holder exists and must pass without effect, so the shape
    // seen later comes from the second request.
    zov.showOrRemoveShap(0);
    loop.advance(10);  // nothing to block yet: no GPU view holder
    main::TableMakers::makeGpuViewHolder();
    // A reference to the static slot, so the checks look at whatever holder is current.
    const auto& holder = userplayer::ChoiceSeat::gameGpuUI;
    zov.showOrRemoveShap(0);
    loop.advance(9);
    EXPECT_FALSE(holder->hasShape());
    loop.advance(1);
    EXPECT_TRUE(holder->hasShape());
    // The removal is 5 ms old when the new request replaces it, and the new one counts its 10 ms
    // from its own start: due at 15, not at 10.
    zov.showOrRemoveShap(1);
    loop.advance(5);
    zov.showOrRemoveShap(0);
    loop.advance(10);
    EXPECT_TRUE(holder->hasShape());
    // The immediate show must also cancel the waiting removal; otherwise the shape would be gone
    // after the 20 ms.
    zov.showOrRemoveShap(1);
    zov.showGpuShap();
    loop.advance(20);
    EXPECT_TRUE(holder->hasShape());
    zov.removeGpuShap();
    EXPECT_FALSE(holder->hasShape());
}

TEST_F(MainZovTest, TheBlockerWaitsOnTheLoopItIsGiven) {
    platform::ManualClock ownClock;
    platform::EventLoop ownLoop{ownClock};
    main::GpuTouchBlocker blocker{ownLoop};
    main::TableMakers::makeGpuViewHolder();
    const auto& holder = userplayer::ChoiceSeat::gameGpuUI;
    blocker.showOrRemoveShap(0);
    // The fixture's loop is the current one, so a blocker that fell back on it instead of its own
    // loop would show the shape here.
    loop.advance(main::GpuTouchBlocker::kDelayMs);
    EXPECT_FALSE(holder->hasShape());
    ownLoop.advance(main::GpuTouchBlocker::kDelayMs);
    EXPECT_TRUE(holder->hasShape());
}

TEST_F(MainZovTest, TheChangePasswordPageOpensInTheBrowser) {
    MainZov& zov = startHosted();
    zov.clickUpdatePassBtn();
    // The address is built on the service url given to setUrl(), not on the CDN one.
    EXPECT_EQ(browser.opened(),
              std::vector<std::string>{"http://service/web/member/PassChange.do"});
}

TEST_F(MainZovTest, TheRegisterButtonOpensTheFormThatTheRoomScreenTakesAway) {
    MainZov& zov = startHosted();
    // The shared pointers keep the views alive after their removal, so shows() can still ask for
    // their parent.
    const auto login = loginScreen();
    ASSERT_TRUE(TestFinger::tap(stage, "registerBtn"));
    const auto form = shown("LoginInRegisterAndriodUI");
    ASSERT_NE(form, nullptr);
    const auto backdrop = shown("TransparentShelterUI");
    ASSERT_NE(backdrop, nullptr);
    // defaultMap() is what a room occupancy reply leads to; an empty list of counts is enough to
    // bring the room screen.
    zov.defaultMap({});
    EXPECT_FALSE(shows(form.get()));
    EXPECT_FALSE(shows(backdrop.get()));
    EXPECT_FALSE(shows(login.get()));
    EXPECT_NE(shown("SelectGameTypeUI"), nullptr);
}

TEST_F(MainZovTest, AChannelEditionShowsItsOwnLoginScreenAndReturnsToIt) {
    MainZov& zov = startHosted("ostrel");
    EXPECT_EQ(loginScreen(), nullptr);
    const auto screen = shown("OstrelLoginUI");
    ASSERT_NE(screen, nullptr);
    zov.defaultMap({});
    EXPECT_FALSE(shows(screen.get()));
    // Without a utility the back tab has no channel to leave: the login screen stays away.
    ASSERT_TRUE(TestFinger::tap(stage, "backLoginBtnNormal"));
    EXPECT_FALSE(shows(screen.get()));
    // The entry still reacts after the back tab: the Back key brings the quit question.
    stage.handleKey(platform::Key::Back);
    ASSERT_NE(shown("CommonAskForm"), nullptr);
}

TEST_F(MainZovTest, TheChannelUtilityJoinsTheLoginRoadAndItsHooks) {
    MainZov& zov = startHosted("ostrel");
    // CDN and project are left empty, so the server info reply has to supply them.
    zov.setUrl("http://service", "", "");
    WebAccountRegistrar registrar{http};
    // The script makes the channel login succeed as "ostrel7". The registrar posts through the
    // same http client as the entry, so lastRequest() sees both.
    auto ostrel = std::make_shared<::common::channelhost::ScriptedOstrelExtensionUtil>(
        registrar,
        ::common::channelhost::ScriptedChannelAccount::Script{
            true, ::common::channelevent::ChannelUserInfo("ostrel7", "pw7")},
        loop);
    zov.setostrelExtensionUtil(ostrel);
    ASSERT_TRUE(TestFinger::tap(stage, "loginBtn"));
    // Advancing by zero runs the work already due on the loop without moving the clock; the
    // scripted channel answers arrive this way.
    loop.advance(0);
    ASSERT_EQ(lastRequest().url, "http://service/web/GetIOSServerInfo.do");
    respondLast(
        "<root><info><serveUrl>http://other</serveUrl><requestURL>Zado</requestURL>"
        "<CDNUrl>http://cdn</CDNUrl></info></root>");
    loop.advance(0);
    // The account check of the utility answers with the bound account: the web login follows.
    EXPECT_EQ(lastRequest().url, "http://other/web/CheckUser.do");
    zov.defaultMap({});
    ASSERT_TRUE(TestFinger::tap(stage, "backLoginBtnNormal"));
    loop.advance(0);
    // The whole list is compared, so an extra, missing or reordered call fails: login first, the
    // anti-addiction query after the server change, quit and timer stop on the way back.
    EXPECT_EQ(ostrel->account().calls(),
              (std::vector<std::string>{"setServeUrl http://service", "doSdkInit", "doSdkLogin",
                                        "setServeUrl http://other", "doSdkAntiAddictionQuery",
                                        "doSdkQuit", "stopActiveTimer"}));
    EXPECT_NE(shown("OstrelLoginUI"), nullptr);
}

TEST_F(MainZovTest, OkOnTheQuitQuestionQuitsTheApplication) {
    startHosted();
    stage.handleKey(platform::Key::Back);
    const auto askForm = shown<ui::shell::CommonAskForm>("CommonAskForm");
    ASSERT_NE(askForm, nullptr);
    ASSERT_TRUE(TestFinger::tap(stage, "okBtn"));
    EXPECT_TRUE(lifecycle.exiting());
}

TEST_F(MainZovTest, TheRegisteredAskFormOutlivesTheEntryObjectWithoutCallingItBack) {
    startHosted();
    stage.handleKey(platform::Key::Back);
    const auto askForm = shown<ui::shell::CommonAskForm>("CommonAskForm");
    ASSERT_NE(askForm, nullptr);
    // The local pointer keeps the form alive when the entry is destroyed. Its OK handler must then
    // cope with the entry being gone, so the form is put straight on the stage and confirmed
    // there.
    stage.removeChild(entry.get());
    entry.reset();
    askForm->showAskFormInfo(ui::shell::CommonAskForm::kTypeQuit, "q");
    stage.addChild(askForm);
    askForm->clickOk();
    // Only the loop's own quit is left: the application of the gone entry object is not told.
    EXPECT_FALSE(lifecycle.exiting());
}

TEST_F(MainZovTest, TheMessageDialogShowsInTheLobbyOnly) {
    MainZov& zov = startHosted();
    zov.showMsgDiaUI("before the lobby");
    EXPECT_FALSE(platform::ViewFinder::containsText(stage, "before the lobby"));
    // defaultMap() adds the lobby hidden behind the room screen; the discover tab makes it
    // visible, and from then on a message is accepted.
    zov.defaultMap({});
    ASSERT_TRUE(TestFinger::tap(stage, "discoverBtnNormal"));
    zov.showMsgDiaUI("游戏结束");
    EXPECT_TRUE(platform::ViewFinder::containsText(stage, "游戏结束"));
    const auto lobby = shown<platform::Sprite>("ChoiceSeat");
    ASSERT_NE(lobby, nullptr);
    // The dialog becomes the topmost child of the lobby, not of the entry.
    EXPECT_EQ(lobby->getChildAt(lobby->numChildren() - 1)->className(), "MsgDiaUI");
}

}  // namespace
}  // namespace zado::main
