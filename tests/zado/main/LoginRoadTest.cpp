/*
 * Follows an account login from the tap on the button to its outcome, with each HTTP reply
 * scripted. A tap shows the waiting notice, checks the fields, asks for the service info if an
 * address is missing and then posts the web login, whose reply ends in the accepted hook, a prompt
 * or an update notice. Two guards in the shared state keep attempts apart: loginClick covers the
 * tap and submitToWeb the request, and the second stays set after a success. The remembered
 * account lives in the static SaveData, so cases that check it set a known value first where an
 * old one could mislead.
 */
#include "zado/main/LoginRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "support/WebRoadFixture.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"

namespace zado::main {
namespace {

using util::ApplicationConst;
using util::SaveData;

// A reply that passes every check: downVersion equals the 1.20 the client sends as its own
// version, and there is a room row, without which even loginSuccess="true" is turned down.
constexpr const char* kAccepted =
    R"(<root loginSuccess="true" downVersion="1.20" registerFigure="-1">)"
    R"(<room><gameType>ZadoGameMobile</gameType><gameRoomId>1</gameRoomId>)"
    R"(<gameSocketIp>10.0.0.1</gameSocketIp></room></root>)";

class LoginRoadTest : public ::testing::Test, public testsupport::WebRoadFixture {
protected:
    // With both addresses filled in, a tap goes straight to the web login; cases about the service
    // info empty one of them.
    LoginRoadTest() {
        state.CDNUrl = "http://cdn";
        state.requestURL = "Zado";
    }

    // Message and link are joined with a bar so that one string checks both. The last two hooks
    // stay empty, and the road has to run without them.
    LoginRoad::Hooks hooks() {
        return {[this] { ++accepted; },
                [this](const std::string& message, const std::string& link) {
                    notices.push_back(message + "|" + link);
                },
                {},
                {}};
    }

    int accepted = 0;
    std::vector<std::string> notices;
    // Declared after the counters its hooks write to. It is built before the constructor body
    // fills in the addresses, so it has to see later changes to the state.
    LoginRoad road{state, poster, shell, hooks()};
};

TEST_F(LoginRoadTest, ATapSendsTheWebLoginWithTheTrimmedName) {
    road.clickLoginBtn("  alice\t", "alice123");
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(lastRequest().url, "http://service/web/CheckUser.do");
    EXPECT_EQ(lastRequest().body,
              "<ROOT><login><userName>alice</userName><passWord>alice123</passWord>"
              "<gameName>Zado</gameName><clientType>android</clientType>"
              "<gameVersion>1.20</gameVersion></login></ROOT>");
    EXPECT_EQ(shell.calls, std::vector<std::string>{"sys:正在连接服务器,请稍等"});
    // Both guards are set while the request is on its way.
    EXPECT_TRUE(state.submitToWeb);
    EXPECT_EQ(state.loginClick, 1);
}

TEST_F(LoginRoadTest, AMissingAddressAsksForTheServiceInfoFirst) {
    state.CDNUrl.clear();
    road.clickLoginBtn("alice", "alice123");
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(lastRequest().url, "http://service/web/GetIOSServerInfo.do");
    EXPECT_EQ(lastRequest().body,
              "<ROOT><register><gameName>Zado</gameName><clientType>android</clientType>"
              "<gameVersion>1.20</gameVersion></register></ROOT>");
    respondLast(
        "<root><info><serveUrl>http://a</serveUrl><CDNUrl></CDNUrl></info>"
        "<info><serveUrl>http://b</serveUrl><CDNUrl>http://cdn2</CDNUrl></info></root>");
    EXPECT_EQ(state.serveUrl, "http://b");
    EXPECT_EQ(state.CDNUrl, "http://cdn2");
    EXPECT_EQ(state.requestURL, "Zado");
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_EQ(lastRequest().url, "http://b/web/CheckUser.do");
    // The service-info reply sends the web login itself, outside the login guard.
    EXPECT_EQ(state.loginClick, 0);
}

TEST_F(LoginRoadTest, AServiceInfoReplyWithoutAnAddressAsksAgainNextTime) {
    state.requestURL.clear();
    road.clickLoginBtn("alice", "alice123");
    respondLast("<root><info><serveUrl>http://b</serveUrl></info></root>");
    respondLast("<root loginSuccess=\"false\"/>");
    road.clickLoginBtn("alice", "alice123");
    EXPECT_EQ(lastRequest().url, "http://b/web/GetIOSServerInfo.do");
}

TEST_F(LoginRoadTest, AFailedOrUnreadableServiceInfoEndsTheAttempt) {
    for (const bool fails : {true, false}) {
        state.CDNUrl.clear();
        shell.calls.clear();
        road.clickLoginBtn("alice", "alice123");
        // No reply and an unreadable one must end alike: same prompt, both guards released and the
        // old service address kept.
        fails ? failLast() : respondLast("not xml");
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"sys:正在连接服务器,请稍等",
                                                         "prompt:请检查网络是否已经连接", "sys-"}));
        EXPECT_FALSE(state.submitToWeb);
        EXPECT_EQ(state.loginClick, 0);
        EXPECT_EQ(state.serveUrl, "http://service");
    }
}

TEST_F(LoginRoadTest, EveryWebLoginOutcome) {
    struct Case {
        const char* name;
        const char* reply;  // nullptr: no reply at all
        const char* prompt;
        int accepted;
        const char* notice;
    };
    // A reply passes several gates in turn. Success without a room row gets the same text as a
    // wrong password; a version other than the client's, or none, goes to the notice hook instead
    // of a prompt, with a fixed text in place of an empty download address.
    const Case cases[] = {
        {"success", kAccepted, nullptr, 1, nullptr},
        {"locked", R"(<root loginSuccess="false" lockuser="true"/>)", "账号已被锁定!", 0, nullptr},
        {"wrong password", R"(<root loginSuccess="false" lockuser="false"/>)", "账号或密码错误!", 0,
         nullptr},
        {"accepted without a room", R"(<root loginSuccess="true" downVersion="1.20"/>)",
         "账号或密码错误!", 0, nullptr},
        {"old client",
         R"(<root loginSuccess="true" downVersion="9.99" downUrl="http://dl"><r><a>1</a></r></root>)",
         nullptr, 0, "客户端版本过低，无法正常登陆游戏!|http://dl"},
        {"old client, no address",
         R"(<root loginSuccess="true" downVersion="9.99" downUrl=""><r><a>1</a></r></root>)",
         nullptr, 0, "客户端版本过低，无法正常登陆游戏!|请下载最新安装包"},
        {"no version attribute", R"(<root loginSuccess="true"><r><a>1</a></r></root>)", nullptr, 0,
         "客户端版本过低，无法正常登陆游戏!|请下载最新安装包"},
        {"unreadable", "<root", "Error:服务器的回复无法读取", 0, nullptr},
        {"no reply", nullptr, "请检查网络是否已经连接", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The success row leaves submitToWeb set, which would stop the next row from sending
        // anything.
        state.clearGuards();
        shell.calls.clear();
        notices.clear();
        accepted = 0;
        // Emptied for each row, so a stored "alice" can come from this row's login and not from an
        // earlier success.
        SaveData::saveUserName("");
        road.clickLoginBtn("alice", "alice123");
        c.reply != nullptr ? respondLast(c.reply) : failLast();
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(state.loginClick, 0);
        // After a success the guard stays set until the return to the login screen.
        EXPECT_EQ(state.submitToWeb, c.accepted == 1);
        std::vector<std::string> expected{"sys:正在连接服务器,请稍等"};
        if (c.prompt != nullptr) {
            expected.push_back(std::string("prompt:") + c.prompt);
        }
        // Each failure takes the waiting notice down as its last call; a success leaves it up.
        if (c.accepted == 0) {
            expected.push_back("sys-");
        }
        EXPECT_EQ(shell.calls, expected);
        EXPECT_EQ(notices, c.notice == nullptr ? std::vector<std::string>{}
                                               : std::vector<std::string>{c.notice});
        EXPECT_EQ(SaveData::getUserName(), c.accepted == 1 ? "alice" : "");
    }
}

TEST_F(LoginRoadTest, TheOstrelEditionNeverLinksTheDownload) {
    ApplicationConst::SDK_PLATFORM_TYPE = "ostrel";
    road.clickLoginBtn("alice", "alice123");
    respondLast(
        R"(<root loginSuccess="true" downVersion="9.99" downUrl="http://dl"><r><a>1</a></r></root>)");
    EXPECT_EQ(notices,
              std::vector<std::string>{"客户端版本过低，无法正常登陆游戏!|请下载最新安装包"});
}

TEST_F(LoginRoadTest, SuccessKeepsTheRowsTheRecordAndTheRememberedAccount) {
    // Set to a value other than the reply's, so that reading "0" afterwards proves it was taken
    // from the reply.
    state.registerfigure = "-1";
    road.clickLoginBtn("alice", "alice123");
    respondLast(R"(<root loginSuccess="true" downVersion="1.20" registerFigure="0">)"
                R"(<room><gameType>ZadoGameMobile</gameType><gameRoomId>1</gameRoomId>)"
                R"(<gameSocketIp>first</gameSocketIp><gameSocketPort></gameSocketPort></room>)"
                R"(<room><gameType>ZadoGameMobile</gameType><gameRoomId>1</gameRoomId>)"
                R"(<gameSocketIp>second</gameSocketIp></room></root>)");
    EXPECT_EQ(state.registerfigure, "0");
    EXPECT_EQ(state.gameConfigUtil.rows().size(), 2u);
    // Both rows share game type and room id; both are kept, and the lookup answers with the first.
    EXPECT_EQ(state.gameConfigUtil.getGameSocketIp("ZadoGameMobile", 1), "first");
    // An empty port element yields no value at all, not a port of 0.
    EXPECT_FALSE(state.gameConfigUtil.getGameSocketPort("ZadoGameMobile", 1).has_value());
    ASSERT_NE(state.myUserEntity, nullptr);
    EXPECT_EQ(state.myUserEntity->getUrl(), "http://service");
    EXPECT_EQ(state.myUserEntity->getUsername(), "alice");
    EXPECT_EQ(SaveData::getPassword(), "alice123");
    EXPECT_TRUE(SaveData::getJiZhuMiMa());
}

TEST_F(LoginRoadTest, AnAbsentFigureAttributeMeansNoFigure) {
    road.clickLoginBtn("alice", "alice123");
    respondLast(R"(<root loginSuccess="true" downVersion="1.20"><r><a>1</a></r></root>)");
    EXPECT_NE(state.registerfigure, "-1");
}

TEST_F(LoginRoadTest, WithTheSwitchOffTheStoredPasswordIsEmptied) {
    // Something is stored beforehand, so the empty result shows that the login overwrote it and
    // not merely that nothing was saved.
    SaveData::savePassword("old");
    state.saveMiMa = false;
    road.clickLoginBtn("alice", "alice123");
    respondLast(kAccepted);
    EXPECT_EQ(SaveData::getPassword(), "");
    EXPECT_FALSE(SaveData::getJiZhuMiMa());
}

// A credential store where no keyring can be reached.
class NoKeyring final : public platform::CredentialStore {
public:
    // Failure is reported through the return value, false or an empty optional, and not by an
    // exception.
    bool save(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> load(const std::string&) override { return std::nullopt; }
    bool erase(const std::string&) override { return false; }
};

TEST_F(LoginRoadTest, WithoutAKeyringThePlayerIsToldOnceThatThePasswordIsNotRemembered) {
    NoKeyring noKeyring;
    SaveData::setBackends(stores, noKeyring);
    const std::string told = std::string("prompt:") + LoginRoad::kPasswordNotKeptText;
    // The recorded calls are not cleared in this test, so the count runs over all three logins.
    const auto timesTold = [&] { return std::ranges::count(shell.calls, told); };
    // With the switch off nothing was asked for, so nothing is said.
    state.saveMiMa = false;
    road.clickLoginBtn("alice", "alice123");
    respondLast(kAccepted);
    EXPECT_EQ(timesTold(), 0);
    for (int login = 0; login < 2; ++login) {
        state.clearGuards();
        // Switched on again for each round, so the second login also asks for the password to be
        // kept; a count of one then means told once, not asked once.
        state.saveMiMa = true;
        road.clickLoginBtn("alice", "alice123");
        respondLast(kAccepted);
    }
    EXPECT_EQ(timesTold(), 1);
    EXPECT_EQ(SaveData::getPassword(), "");
    EXPECT_EQ(accepted, 3) << "the login goes on all the same";
}

// The waiting notice comes up before the fields are checked, so a refusal has to take it down
// again. It must also release loginClick, or the next row's tap would be ignored. A name of blanks
// and tabs counts as empty after trimming.
TEST_F(LoginRoadTest, EmptyFieldsAreRefusedBeforeAnythingIsSent) {
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"", "alice123"}, "prompt:请输入账号"},
        {{" \t ", "alice123"}, "prompt:请输入账号"},
        {{"alice", ""}, "prompt:请输入密码"},
    };
    for (const auto& [fields, prompt] : cases) {
        shell.calls.clear();
        road.clickLoginBtn(fields.first, fields.second);
        EXPECT_EQ(http.requestCount(), 0u);
        EXPECT_EQ(shell.calls,
                  (std::vector<std::string>{"sys:正在连接服务器,请稍等", prompt, "sys-"}));
        EXPECT_EQ(state.loginClick, 0);
    }
}

TEST_F(LoginRoadTest, TheGuardsKeepASecondAttemptFromSending) {
    road.clickLoginBtn("alice", "alice123");
    // Stopped by loginClick without a further request.
    road.startLogin();
    EXPECT_EQ(http.requestCount(), 1u);
    // A login that bypasses the login guard meets the web-login guard.
    shell.calls.clear();
    road.login();
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(shell.calls, std::vector<std::string>{"prompt:正在提交数据"});
    // The refused call releases loginClick but leaves submitToWeb to the first request, whose
    // reply is still accepted below.
    EXPECT_EQ(state.loginClick, 0);
    respondLast(kAccepted);
    EXPECT_EQ(accepted, 1);
    // loginClick is free by now, so it is submitToWeb, still set after the success, that holds
    // this tap back.
    road.clickLoginBtn("alice", "alice123");
    EXPECT_EQ(http.requestCount(), 1u);
}

}  // namespace
}  // namespace zado::main
