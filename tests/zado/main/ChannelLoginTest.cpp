#include "zado/main/ChannelLogin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/channelhost/ScriptedChannelHost.h"
#include "common/channelhost/ScriptedFenwaExtensionUtil.h"
#include "common/channelhost/ScriptedJyExtensionUtil.h"
#include "common/channelhost/ScriptedOstrelExtensionUtil.h"
#include "common/channelhost/ScriptedPalvexExtensionUtil.h"
#include "common/channelhost/ScriptedRundoExtensionUtil.h"
#include "common/util/FenwaSdkDefinitionEventName.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/FakeShell.h"
#include "support/TestFinger.h"
#include "zado/main/WebAccountRegistrar.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {
namespace {

using ::common::channelevent::ChannelUserInfo;
using ::common::channelhost::ScriptedChannelAccount;
using ::common::channelhost::ScriptedChannelHost;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testsupport::FakeShell;
using testsupport::TestFinger;

constexpr const char* kConnecting = "sys:正在连接服务器,请稍等";

// One channel login road with a fake shell, state and web service of its own.
struct ChannelRoad {
    ChannelRoad() {
        state.serveUrl = "http://service.test";
        state.CDNUrl = "http://cdn.test";
        state.requestURL = "Halvor";
        shell.loginState = &state;
    }

    FakeShell shell;
    ShellState state;
    platform::ScriptedHttpClient http;
    WebAccountRegistrar registrar{http};
    ChannelLogin login{state, shell, shell, shell};
};

class ChannelLoginTest : public testing::Test {
protected:
    // Starts the edition as a host does: the login screen first, then the hand-in.
    void start(const std::string& key, ScriptedChannelAccount::Script script = {}) {
        util::ApplicationConst::SDK_PLATFORM_TYPE = key;
        shell.stage.addChild(channelLogin.loginScreen());
        ScriptedChannelHost::handIn(channelLogin, key, road_.registrar, loop, std::move(script));
        settle();
    }
    static ScriptedChannelAccount::Script bound(std::string name, std::string password) {
        return {true, ChannelUserInfo(std::move(name), std::move(password))};
    }
    void settle() {
        for (int pass = 0; pass < 8; ++pass) {
            loop.runPending();
        }
    }
    void tap(const char* name) {
        const auto view = channelLogin.loginScreen()->getChildByName(name);
        ASSERT_TRUE(view) << name;
        EXPECT_TRUE(TestFinger::tap(shell.stage, *view));
        settle();
    }
    void submitNickname(const char* nickname) {
        auto& form = *channelLogin.nicknameForm();
        TestFinger::type(shell.stage,
                         dynamic_cast<platform::TextField&>(*form.getChildByName("nickname")),
                         nickname);
        EXPECT_TRUE(TestFinger::tap(shell.stage, *form.getChildByName("zhuceBtn")));
        settle();
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    ChannelRoad road_;
    FakeShell& shell = road_.shell;
    ShellState& state = road_.state;
    platform::ScriptedHttpClient& http = road_.http;
    ChannelLogin& channelLogin = road_.login;
};

TEST_F(ChannelLoginTest, EveryEditionLogsInWithTheBoundGameAccount) {
    struct Case {
        const char* key;
        // The button that starts the channel login; none where the hand-in starts it.
        const char* button;
        const char* boundName;
        const char* expectedName;
    };
    const Case cases[] = {
        {"ostrel", "loginBtn", " ostrelfan ", "ostrelfan"},  // only the Ostrel name is trimmed
        {"palvex", "kiboBtn", " palvexfan ", " palvexfan "},
        {"palvex", "sornaBtn", " palvexfan ", " palvexfan "},
        {"fenwassvs", nullptr, " fenwafan ", " fenwafan "},
        {"rundo", nullptr, " rundofan ", " rundofan "},
        {"jy", "loginBtn", " jyfan ", " jyfan "},
    };
    for (const Case& c : cases) {
        ChannelRoad caseRoad;
        auto& caseShell = caseRoad.shell;
        auto& road = caseRoad.login;
        util::ApplicationConst::SDK_PLATFORM_TYPE = c.key;
        caseShell.stage.addChild(road.loginScreen());
        ScriptedChannelHost::handIn(road, c.key, caseRoad.registrar, loop,
                                    bound(c.boundName, "pw123456"));
        settle();
        if (c.button) {
            EXPECT_THAT(caseShell.calls, Not(Contains(testing::HasSubstr("startLogin")))) << c.key;
            EXPECT_TRUE(
                TestFinger::tap(caseShell.stage, *road.loginScreen()->getChildByName(c.button)));
            settle();
        }
        const auto log = caseShell.takeLog();
        EXPECT_THAT(log, Contains(kConnecting)) << c.key;
        EXPECT_THAT(log, Contains("startLogin:" + std::string(c.expectedName) + "/pw123456"))
            << c.key;
        EXPECT_EQ(caseRoad.http.requestCount(), 0u) << c.key;
    }
}

TEST_F(ChannelLoginTest, TheUtilityGetsTheServiceAddressAtHandInAndOnEveryNewOne) {
    util::ApplicationConst::SDK_PLATFORM_TYPE = "jy";
    auto jy = std::make_shared<::common::channelhost::ScriptedJyExtensionUtil>(
        road_.registrar, ScriptedChannelAccount::Script{}, loop);
    channelLogin.loginScreen();
    channelLogin.setJyExtensionUtil(jy);
    channelLogin.serviceUrlChanged("http://moved.test");
    EXPECT_THAT(jy->account().calls(),
                ElementsAre("setServeUrl http://service.test", "setServeUrl http://moved.test"));
}

TEST_F(ChannelLoginTest, PalvexIgnoresTheSingleLoginEvent) {
    start("palvex", bound("p", "pw"));
    EXPECT_FALSE(channelLogin.loginScreen()->getChildByName("loginBtn"));
    channelLogin.loginScreen()->dispatchEvent(ui::shell::OstrelLoginUI::kTryToOstrelUserLoginEvent);
    settle();
    EXPECT_THAT(shell.takeLog(), IsEmpty());
}

TEST_F(ChannelLoginTest, TheChannelLoginButtonsAreTheSharedButtonCentred) {
    const std::pair<const char*, const char*> buttons[] = {
        {"palvex", "kiboBtn"}, {"palvex", "sornaBtn"}, {"fenwassvs", "fenwaBtn"}};
    for (const auto& [key, name] : buttons) {
        const ui::shell::OstrelLoginUI screen("Zevedu", util::Edition::of(key).loginButtons);
        const auto button = screen.getChildByName(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->className(), "ThreeStatusWithNoteCommonBtnUI") << name;
        EXPECT_DOUBLE_EQ(button->x() * 2 + button->width(), util::ZadoGameConst::SCREEN_USE_WIDTH)
            << name;
    }
}

TEST_F(ChannelLoginTest, ANewChannelAccountGetsTheNicknameFormAndCreatesItsGameAccount) {
    start("ostrel");
    tap("loginBtn");
    const auto& form = channelLogin.nicknameForm();
    ASSERT_TRUE(shell.shows(*form));
    EXPECT_EQ(form->getSex(), "2");

    submitNickname("新玩家");
    ASSERT_EQ(http.requestCount(), 1u);
    const auto& request = http.request(0);
    EXPECT_EQ(request.url, "http://service.test/web/member/SaveRegisterUserIOS.do");
    EXPECT_THAT(request.body, testing::HasSubstr("<userName>新玩家</userName>"));
    EXPECT_THAT(request.body, testing::HasSubstr("<sex>2</sex>"));
    EXPECT_TRUE(shell.shows(*form));

    shell.takeLog();
    http.respond(0, "<root loginSuccess=\"success\"/>");
    settle();
    EXPECT_FALSE(shell.shows(*form));
    const auto log = shell.takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], testing::StartsWith("startLogin:新玩家/"));
    EXPECT_EQ(state.passWord.size(), ScriptedChannelAccount::kPasswordLength);
}

TEST_F(ChannelLoginTest, ACreationThatOutlivesItsUtilityReachesNothing) {
    // Created, refused, and no reply at all.
    const char* replies[] = {"<root loginSuccess=\"success\"/>",
                             "<root loginSuccess=\"eHaveName\"/>", nullptr};
    for (const char* reply : replies) {
        auto ostrel = std::make_shared<::common::channelhost::ScriptedOstrelExtensionUtil>(
            road_.registrar, ScriptedChannelAccount::Script{}, loop);
        ostrel->setServeUrl("http://service.test");
        ostrel->getOstrelUserInfoByMyself("新玩家", "1");
        const std::size_t request = http.requestCount() - 1;
        EXPECT_EQ(http.request(request).url,
                  "http://service.test/web/member/SaveRegisterUserIOS.do");
        ostrel.reset();
        reply != nullptr ? http.respond(request, reply) : http.fail(request);
        settle();
    }
    EXPECT_THAT(shell.takeLog(), IsEmpty());
}

TEST_F(ChannelLoginTest, ARefusedCreationEndsTheAttemptWithTheUtilitysText) {
    start("palvex");
    tap("kiboBtn");
    ASSERT_TRUE(shell.shows(*channelLogin.nicknameForm()));
    // An empty nickname passes the form and reaches the utility as it is.
    submitNickname("");
    EXPECT_THAT(http.request(0).body, testing::HasSubstr("<userName></userName>"));
    shell.takeLog();
    http.respond(0, "<root loginSuccess=\"eNoName\"/>");
    settle();
    EXPECT_THAT(shell.takeLog(), ElementsAre("prompt:账号不能为空", "sys-"));
}

TEST_F(ChannelLoginTest, TheNicknameFormAnswersInItsField) {
    start("rundo");
    auto& form = *channelLogin.nicknameForm();
    auto& field = dynamic_cast<platform::TextField&>(*form.getChildByName("nickname"));
    ASSERT_TRUE(shell.shows(form));

    submitNickname("一二三四五六七");
    EXPECT_EQ(field.text(), "昵称过长");
    // Focusing the notice empties it; six Chinese characters fit.
    shell.stage.setFocus(&field);
    EXPECT_EQ(field.text(), "");
    shell.stage.setFocus(nullptr);
    submitNickname("沙比");
    EXPECT_EQ(field.text(), "该用户名有敏感字符");
    EXPECT_EQ(http.requestCount(), 0u);

    // Focusing a nickname of the player's keeps it.
    TestFinger::type(shell.stage, field, "x");
    shell.stage.setFocus(nullptr);
    field.setText("一二三四五六");
    shell.stage.setFocus(&field);
    EXPECT_EQ(field.text(), "一二三四五六");
    EXPECT_TRUE(TestFinger::tap(shell.stage, *form.getChildByName("zhuceBtn")));
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(ChannelLoginTest, AMissingAddressIsFetchedBeforeTheAccountCheck) {
    state.requestURL.clear();
    start("jy", bound("j", "pw"));
    tap("loginBtn");
    EXPECT_THAT(shell.takeLog(), ElementsAre("sys-", kConnecting, "getServerInfoLogin"));
    // The login road's reply hands the road back to the edition's check.
    EXPECT_TRUE(channelLogin.continueAfterServiceInfo());
    settle();
    EXPECT_THAT(shell.takeLog(), Contains("startLogin:j/pw"));

    util::ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    EXPECT_FALSE(channelLogin.continueAfterServiceInfo());
}

TEST_F(ChannelLoginTest, ANewChannelLoginWhileLoggedInTearsTheOldOneDown) {
    const std::pair<const char*, bool> cases[] = {
        {"fenwassvs", true}, {"rundo", true}, {"jy", true}, {"ostrel", false}};
    for (const auto& [key, tearsDown] : cases) {
        ChannelRoad caseRoad;
        auto& caseShell = caseRoad.shell;
        auto& road = caseRoad.login;
        util::ApplicationConst::SDK_PLATFORM_TYPE = key;
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        road.loginScreen();
        ScriptedChannelHost::handIn(road, key, caseRoad.registrar, loop, bound("a", "pw"));
        settle();
        caseShell.takeLog();
        caseShell.lobby = true;
        road.loginScreen()->dispatchEvent(ui::shell::OstrelLoginUI::kTryToOstrelUserLoginEvent);
        settle();
        const auto log = caseShell.takeLog();
        EXPECT_EQ(log.front() == "tearDownLobby", tearsDown) << key;
        if (tearsDown) {
            EXPECT_THAT(log, testing::IsSupersetOf({"removeRoomTypeScreen", "backLogin"})) << key;
            EXPECT_EQ(util::ApplicationConst::ENTER_ZADO_TYPE, "") << key;
        }
        EXPECT_THAT(log, Contains("startLogin:a/pw")) << key;
    }
}

TEST_F(ChannelLoginTest, FenwaSessionInvalidTearsDownOnlyWhenLoggedIn) {
    auto fenwa = std::make_shared<::common::channelhost::ScriptedFenwaExtensionUtil>(
        road_.registrar, ScriptedChannelAccount::Script{}, true, loop);
    util::ApplicationConst::SDK_PLATFORM_TYPE = "fenwassvs";
    channelLogin.loginScreen();
    channelLogin.setFenwaExtensionUtil(fenwa);
    settle();
    shell.takeLog();

    fenwa->dispatchEvent(::common::util::FenwaSdkDefinitionEventName::SESSION_INVALID_EVENT);
    EXPECT_THAT(shell.takeLog(), ElementsAre("prompt:芬瓦账号失效，请重新登录游戏"));

    shell.lobby = true;
    fenwa->dispatchEvent(::common::util::FenwaSdkDefinitionEventName::SESSION_INVALID_EVENT);
    EXPECT_THAT(shell.takeLog(), ElementsAre("tearDownLobby", "removeRoomTypeScreen", "backLogin",
                                             "prompt:芬瓦账号失效，请重新登录游戏"));
}

TEST_F(ChannelLoginTest, TheBackButtonOfEachEdition) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ostrel", {"backLogin"}},  // through the utility's "OstrelQuitEvent"
        {"palvex", {"backLogin"}},
        {"fenwassvs", {"quitApplication"}},  // through "game_exit_event", after logout()
        {"rundo", {"backLogin"}},
        {"jy", {"backLogin"}},
        {"", {}},  // the shell's own road takes the player back
    };
    for (const auto& [key, expected] : cases) {
        ChannelRoad caseRoad;
        auto& caseShell = caseRoad.shell;
        auto& road = caseRoad.login;
        util::ApplicationConst::SDK_PLATFORM_TYPE = key;
        road.loginScreen();
        ScriptedChannelHost::handIn(road, key, caseRoad.registrar, loop, bound("a", "pw"));
        settle();
        caseShell.takeLog();
        EXPECT_EQ(road.clickBackBtn(), !expected.empty()) << key;
        settle();
        const auto log = caseShell.takeLog();
        EXPECT_THAT(log, testing::IsSupersetOf(expected)) << key;
        EXPECT_THAT(log, Not(Contains("startLogin:a/pw"))) << key;
    }
}

TEST_F(ChannelLoginTest, AFailingOrMissingUtilityEndsTheHandler) {
    struct ThrowingRundo : ::common::channelhost::ScriptedRundoExtensionUtil {
        using ScriptedRundoExtensionUtil::ScriptedRundoExtensionUtil;
        void doSdkQuit() override { throw std::runtime_error("sdk gone"); }
    };
    util::ApplicationConst::SDK_PLATFORM_TYPE = "rundo";
    channelLogin.loginScreen();
    // No utility handed in yet: nothing is called and nothing returns to the login screen.
    EXPECT_TRUE(channelLogin.clickBackBtn());
    EXPECT_THAT(shell.takeLog(), IsEmpty());

    channelLogin.setRundoExtensionUtil(
        std::make_shared<ThrowingRundo>(road_.registrar, ScriptedChannelAccount::Script{}, loop));
    settle();
    shell.takeLog();
    EXPECT_TRUE(channelLogin.clickBackBtn());
    EXPECT_THAT(shell.takeLog(), IsEmpty());
}

TEST_F(ChannelLoginTest, AFailingUtilityAfterTheConnectingMessageTakesItAway) {
    struct ThrowingOstrel : ::common::channelhost::ScriptedOstrelExtensionUtil {
        using ScriptedOstrelExtensionUtil::ScriptedOstrelExtensionUtil;
        bool checkFails = false;
        void checkOstrelUserInfo() override {
            if (checkFails) {
                throw std::runtime_error("sdk gone");
            }
            ScriptedOstrelExtensionUtil::checkOstrelUserInfo();
        }
        ChannelUserInfo getostrelUserInfo() override { throw std::runtime_error("sdk gone"); }
    };
    struct ThrowingPalvex : ::common::channelhost::ScriptedPalvexExtensionUtil {
        using ScriptedPalvexExtensionUtil::ScriptedPalvexExtensionUtil;
        void kiboLogin() override { throw std::runtime_error("sdk gone"); }
    };
    util::ApplicationConst::SDK_PLATFORM_TYPE = "ostrel";
    shell.stage.addChild(channelLogin.loginScreen());
    auto ostrel = std::make_shared<ThrowingOstrel>(road_.registrar, bound("fan", "pw123456"), loop);
    channelLogin.setostrelExtensionUtil(ostrel);
    settle();
    shell.takeLog();
    // The account check answers, but the credentials cannot be read.
    tap("loginBtn");
    EXPECT_THAT(shell.takeLog(), ElementsAre("sys-", kConnecting, "sys-"));
    // The account check itself fails, so no answer comes.
    ostrel->checkFails = true;
    tap("loginBtn");
    EXPECT_THAT(shell.takeLog(), ElementsAre("sys-", kConnecting, "sys-"));

    ChannelRoad palvexRoad;
    auto& palvexShell = palvexRoad.shell;
    auto& palvex = palvexRoad.login;
    util::ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    palvexShell.stage.addChild(palvex.loginScreen());
    palvex.setPalvexExtensionUtil(
        std::make_shared<ThrowingPalvex>(palvexRoad.registrar, bound("fan", "pw123456"), loop));
    settle();
    palvexShell.takeLog();
    EXPECT_TRUE(
        TestFinger::tap(palvexShell.stage, *palvex.loginScreen()->getChildByName("kiboBtn")));
    settle();
    EXPECT_THAT(palvexShell.takeLog(), ElementsAre("sys-", kConnecting, "sys-"));
}

TEST_F(ChannelLoginTest, HooksInTheRestOfTheRoadReachOnlyTheirEditions) {
    struct Case {
        const char* key;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"ostrel", {"doSdkAntiAddictionQuery", "stopActiveTimer"}},
        {"fenwassvs", {"setUid 7", "stopActiveTimer", "gameExit"}},
        {"rundo", {"setUid 7"}},
        {"jy", {"setUid 7"}},
        {"palvex", {}},
    };
    for (const Case& c : cases) {
        ChannelRoad caseRoad;
        auto& road = caseRoad.login;
        util::ApplicationConst::SDK_PLATFORM_TYPE = c.key;
        road.loginScreen();
        ScriptedChannelAccount::Script script;
        script.channelLoginSucceeds = false;
        std::shared_ptr<ScriptedChannelAccount> unused;
        const std::vector<std::string>* calls = nullptr;
        if (c.key == std::string("ostrel")) {
            auto util = std::make_shared<::common::channelhost::ScriptedOstrelExtensionUtil>(
                caseRoad.registrar, script, loop);
            road.setostrelExtensionUtil(util);
            calls = &util->account().calls();
        } else if (c.key == std::string("fenwassvs")) {
            auto util = std::make_shared<::common::channelhost::ScriptedFenwaExtensionUtil>(
                caseRoad.registrar, script, false, loop);
            road.setFenwaExtensionUtil(util);
            calls = &util->account().calls();
        } else if (c.key == std::string("rundo")) {
            auto util = std::make_shared<::common::channelhost::ScriptedRundoExtensionUtil>(
                caseRoad.registrar, script, loop);
            road.setRundoExtensionUtil(util);
            calls = &util->account().calls();
        } else if (c.key == std::string("jy")) {
            auto util = std::make_shared<::common::channelhost::ScriptedJyExtensionUtil>(
                caseRoad.registrar, script, loop);
            road.setJyExtensionUtil(util);
            calls = &util->account().calls();
        } else {
            auto util = std::make_shared<::common::channelhost::ScriptedPalvexExtensionUtil>(
                caseRoad.registrar, script, loop);
            road.setPalvexExtensionUtil(util);
            calls = &util->account().calls();
        }
        const std::size_t handInCalls = calls->size();
        road.roomTypeScreenShown();
        road.gameServerLoggedIn(7);
        road.returnedToLogin();
        EXPECT_EQ(road.handleBackKey(), c.key == std::string("fenwassvs")) << c.key;
        const std::vector<std::string> hooked(calls->begin() + static_cast<long>(handInCalls),
                                              calls->end());
        EXPECT_EQ(hooked, c.calls) << c.key;
    }
}

TEST_F(ChannelLoginTest, AFailedChannelLoginTakesTheSystemMessageAway) {
    ScriptedChannelAccount::Script script;
    script.channelLoginSucceeds = false;
    start("ostrel", script);
    tap("loginBtn");
    EXPECT_THAT(shell.takeLog(), ElementsAre("sys-"));

    ChannelRoad palvexRoad;
    auto& palvexShell = palvexRoad.shell;
    auto& palvex = palvexRoad.login;
    util::ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    palvexShell.stage.addChild(palvex.loginScreen());
    ScriptedChannelHost::handIn(palvex, "palvex", palvexRoad.registrar, loop, script);
    EXPECT_TRUE(
        TestFinger::tap(palvexShell.stage, *palvex.loginScreen()->getChildByName("sornaBtn")));
    settle();
    EXPECT_THAT(palvexShell.takeLog(), ElementsAre("sys-", kConnecting, "sys-"));
}

TEST_F(ChannelLoginTest, JyAccountChangeReturnsToTheLoginScreen) {
    auto jy = std::make_shared<::common::channelhost::ScriptedJyExtensionUtil>(
        road_.registrar, ScriptedChannelAccount::Script{}, loop);
    util::ApplicationConst::SDK_PLATFORM_TYPE = "jy";
    channelLogin.loginScreen();
    channelLogin.setJyExtensionUtil(jy);
    shell.lobby = true;
    jy->changeAccount();
    settle();
    EXPECT_THAT(shell.takeLog(), ElementsAre("tearDownLobby", "removeRoomTypeScreen", "backLogin"));
}

}  // namespace
}  // namespace zado::main
