/*
 * Runs a game socket session against scripted sockets and a loop whose time moves only when a test
 * advances it. Choosing a room opens the connection, accepting it sends the login, and the login
 * reply hands over to the lobby, after which messages are routed by kind. The tests follow each
 * way out of that path, such as a close, kick, ban, time-out or failed write, and check the
 * prompt, the screens, the room type and the clocks left behind. The room type and the ban marker
 * are static state, so tests that go round more than once reset them by hand.
 */
#include "zado/main/GameSocketSession.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/ScriptedSocket.h"
#include "support/RoomRoadTest.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"

namespace zado::main {
namespace {

using ::testing::HasSubstr;
using util::ApplicationConst;

using GameSocketSessionTest = testsupport::RoomRoadTest;

// The exact bytes of the login for alice in room 1. Outgoing messages end in a line feed, whereas
// incoming ones end in the </over> marker.
const std::string kUserLogin =
    "<UserLogin><root><userName><![CDATA[alice]]></userName><passWord><![CDATA[alice123]]>"
    "</passWord><gameroomId><![CDATA[1]]></gameroomId><version><![CDATA[1.00]]></version>"
    "<deviceType><![CDATA[android]]></deviceType></root></UserLogin>\n";
const std::string kKeepAlive = "<A><B><N><![CDATA[alice]]></N></B></A>\n";

TEST_F(GameSocketSessionTest, ChoosingARoomConnectsAndSendsTheLoginOnceConnected) {
    showRooms();
    roomChoice.clickSelect1Btn();

    EXPECT_EQ(sockets.policyFiles(), std::vector<std::string>{"xmlsocket://policy:843"});
    EXPECT_EQ(socket().host(), "game.host");
    EXPECT_EQ(socket().port(), 8124);
    EXPECT_EQ(shell.sysMessages().back(), GameSocketSession::CONNECTING_TEXT);
    // Both screens are already gone while the connection is still pending, before the server has
    // accepted it.
    EXPECT_FALSE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_FALSE(layers.isOnDisplay(layers.bottomFunctionUI().get()));

    // The login is written when the connection opens, not when the room is chosen.
    socket().acceptConnection();
    EXPECT_EQ(socket().sent(), kUserLogin);
    EXPECT_EQ(shell.sysMessages().back(), GameSocketSession::AUTHENTICATING_TEXT);
    EXPECT_EQ(user().getGameroomid(), 1);
    EXPECT_EQ(user().getUrl(), "http://web");
    EXPECT_EQ(user().getCDNUrl(), "http://cdn");
}

TEST_F(GameSocketSessionTest, OnlyTheHalvorRequestTagWritesThePreamble) {
    // The tag is compared with its case, so "halvor" gets no preamble. For "Halvor" the preamble
    // ends in an empty line and the login follows at once in the same stream.
    const std::pair<std::string, std::string> cases[] = {
        {"Halvor", "GET / HTTP/1.1\r\nHost:game.host:8124\r\n\r\n" + kUserLogin},
        {"halvor", kUserLogin},
        {"Zado", kUserLogin},
    };
    for (const auto& [tag, expected] : cases) {
        state.requestURL = tag;
        connectToVoiceRoomKeepingSent();
        EXPECT_EQ(socket().sent(), expected) << tag;
        session.closeGameSocket();
        // Closing the socket is not relied on to clear the room type, so each round starts with it
        // empty.
        ApplicationConst::ENTER_ZADO_TYPE.clear();
    }
}

TEST_F(GameSocketSessionTest, MessagesAreCutAtTheEndMarkerAcrossReads) {
    connectToVoiceRoom();
    int handOvers = 0;
    auto subscription = session.onLoggedIn([&] { ++handOvers; });
    const std::string login = loginInfo("42");
    const std::string crown = "王";  // three bytes in UTF-8
    // Cuts one byte into the three-byte character, so the first read ends in the middle of it.
    // Text decoded read by read would be damaged; the bytes have to be joined first.
    const auto split = login.find(crown) + 1;

    socket().deliver(login.substr(0, split));
    // Delivers all but the last three bytes, so the marker itself is split between two reads.
    socket().deliver(login.substr(split, login.size() - split - 3));
    EXPECT_EQ(handOvers, 0) << "the message waits for the rest of its marker";
    socket().deliver(login.substr(login.size() - 3));
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(user().getCrown(), crown);
    EXPECT_EQ(user().getMoney(), 1500);
    EXPECT_EQ(user().getWin(), 0);
}

TEST_F(GameSocketSessionTest, TwoAndAHalfMessagesInOneReadAreRoutedInOrder) {
    connectToVoiceRoom();
    std::vector<int> flagsAtHandOver;
    // Notes the flag at the moment of the hand-over, which shows whether the message before the
    // login reply had been handled by then.
    auto subscription =
        session.onLoggedIn([&] { flagsAtHandOver.push_back(session.yiDiLoginFlg()); });
    const std::string kick = "<ServerGMKickMsg><d><c0>x</c0></d></ServerGMKickMsg></over>";

    // One read brings a whole message, the line feed after it, the login reply and the first 20
    // bytes of the kick, which are "<ServerGMKickMsg><d>". The line feed between messages must not
    // disturb the next one.
    socket().deliver("<YiDiLoginMsg><d><userId>0</userId></d></YiDiLoginMsg></over>\n" +
                     loginInfo("42") + kick.substr(0, 20));
    EXPECT_EQ(flagsAtHandOver, std::vector<int>{1});
    // The unfinished kick has no effect until its remaining bytes arrive.
    EXPECT_FALSE(socket().closedByClient());

    socket().deliver(kick.substr(20));
    EXPECT_TRUE(socket().closedByClient());
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::GM_KICK_TEXT);
}

TEST_F(GameSocketSessionTest, KeepAliveGoesOutEverySixtySecondsFromTheConnect) {
    enterLobby();
    // 59999 ms pass without a write, and one more completes the 60000 ms period.
    loop.advance(59999);
    EXPECT_EQ(socket().sent(), "");
    loop.advance(1);
    // Taking the sent bytes also empties them, so the next check sees only the second keep-alive.
    EXPECT_EQ(socket().takeSent(), kKeepAlive);
    loop.advance(60000);
    EXPECT_EQ(socket().takeSent(), kKeepAlive);
}

TEST_F(GameSocketSessionTest, AServerCloseReturnsToTheLoginScreenWithItsText) {
    struct Case {
        std::string remoteLoginUid;
        std::string prompt;
    };
    // The user in the lobby has uid 42. A remote login naming 42 selects the remote-login text,
    // while no such message, or one naming 7, leaves the refused text.
    const Case cases[] = {
        {"", GameSocketSession::REFUSED_TEXT},
        {"42", GameSocketSession::YI_DI_LOGIN_TEXT},
        {"7", GameSocketSession::REFUSED_TEXT},
    };
    // Every round enters the lobby again after the last close, so nothing left from one round may
    // block the next connection or choose its prompt.
    for (const auto& c : cases) {
        enterLobby();
        if (!c.remoteLoginUid.empty()) {
            socket().deliver("<YiDiLoginMsg><d><userId>" + c.remoteLoginUid +
                             "</userId></d></YiDiLoginMsg></over>");
        }
        // Emptied here so that the calls checked below come from the close alone.
        shell.calls.clear();
        socket().closeFromPeer();

        EXPECT_EQ(shell.prompts().back(), c.prompt) << c.remoteLoginUid;
        EXPECT_TRUE(shell.called("showLoginScreen"));
        EXPECT_FALSE(state.submitToWeb);
        EXPECT_EQ(layers.choiceSeat(), nullptr);
        EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
        // Two full keep-alive periods, so a timer left running would have written by now.
        loop.advance(120000);
        EXPECT_EQ(socket().sent(), "") << "no keep-alive after the close";
    }
}

TEST_F(GameSocketSessionTest, ADeviceWithTheBanMarkerIsToldSoAndNotConnected) {
    enterLobby();
    socket().deliver(
        "<ServerGMKickSaveObjectMsg><d><c0>x</c0></d></ServerGMKickSaveObjectMsg></over>");
    EXPECT_TRUE(socket().closedByClient());
    // The marker is stored on the device and outlives the connection, which is what stops the next
    // attempt below.
    EXPECT_EQ(util::SaveData::getBeiFeng(), "1");
    EXPECT_NE(layers.choiceSeat(), nullptr) << "the lobby stays after a ban";

    handOver.backGameLobby();
    showRooms();
    // The count is taken before the click, so an unchanged number proves that no socket was even
    // created.
    const int created = sockets.createdCount();
    roomChoice.clickSelect1Btn();
    EXPECT_EQ(sockets.createdCount(), created);
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::BANNED_DEVICE_TEXT);
    // The refused choice must not leave a room type behind, since no room was entered.
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
}

TEST_F(GameSocketSessionTest, AModeratorKickReturnsToTheLoginScreenWithTheKickText) {
    enterLobby();
    socket().deliver("<ServerGMKickMsg><d><c0>x</c0></d></ServerGMKickMsg></over>");
    EXPECT_TRUE(socket().closedByClient());
    EXPECT_EQ(layers.choiceSeat(), nullptr);
    EXPECT_TRUE(shell.called("showLoginScreen"));
    // The prompt is the very last call, so it comes after the login screen is shown.
    EXPECT_EQ(shell.calls.back(), "prompt:" + GameSocketSession::GM_KICK_TEXT);
    loop.advance(60000);
    EXPECT_EQ(socket().sent(), "");
}

TEST_F(GameSocketSessionTest, AServerThatNeverAnswersTheLoginIsLeftAfterThirtySeconds) {
    connectToVoiceRoom();
    // Stops one millisecond short of the limit, where the connection must still be open; the next
    // millisecond closes it.
    loop.advance(GameSocketSession::LOGIN_REPLY_TIMEOUT_MS - 1);
    EXPECT_FALSE(socket().closedByClient());
    loop.advance(1);
    EXPECT_TRUE(socket().closedByClient());
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::REFUSED_TEXT);
    EXPECT_TRUE(shell.called("showLoginScreen"));
}

TEST_F(GameSocketSessionTest, ASessionOnAnotherLoopRunsItsClocksOnThatLoopOnly) {
    platform::ManualClock ownClock;
    platform::EventLoop ownLoop{ownClock};
    platform::ScriptedSocketFactory ownSockets;
    // Shares the state, shell and layers with the fixture but has its own sockets and loop. Each
    // clock is first tried on the fixture's loop, which must do nothing, and then on its own.
    GameSocketSession own{state, shell, shell, shell, layers, ownSockets, ownLoop};
    GameSocketSession::RoomLogin login;
    login.userName = "alice";
    login.gameSocketIp = "game.host";
    login.gameSocketPort = "8124";
    login.gameRoomId = "1";
    // Takes the login out of the sent bytes as well, so later checks see only what the session
    // writes afterwards.
    const auto connect = [&] {
        own.loginZadoGameToServer(login);
        ownSockets.latest()->acceptConnection();
        return ownSockets.latest()->takeSent();
    };

    // The login time-out.
    connect();
    loop.advance(GameSocketSession::LOGIN_REPLY_TIMEOUT_MS);
    EXPECT_FALSE(ownSockets.latest()->closedByClient());
    ownLoop.advance(GameSocketSession::LOGIN_REPLY_TIMEOUT_MS);
    EXPECT_TRUE(ownSockets.latest()->closedByClient());

    // The keep-alive.
    connect();
    // The login reply ends the wait for the time-out, so the connection lives long enough to reach
    // the keep-alive.
    ownSockets.latest()->deliver(loginInfo("42"));
    loop.advance(GameSocketSession::KEEP_ALIVE_MS);
    EXPECT_EQ(ownSockets.latest()->sent(), "");
    ownLoop.advance(GameSocketSession::KEEP_ALIVE_MS);
    EXPECT_EQ(ownSockets.latest()->takeSent(), kKeepAlive);

    // The close after a failed write.
    shell.calls.clear();
    ownSockets.latest()->refuseWrites();
    // The write fails here, but the close is left to the loop. Advancing by 0 ms runs work that is
    // already due, and only the session's own loop holds it.
    own.sendXmlToServer("<A/>");
    loop.advance(0);
    EXPECT_FALSE(shell.called("showLoginScreen"));
    ownLoop.advance(0);
    EXPECT_TRUE(shell.called("showLoginScreen"));
}

TEST_F(GameSocketSessionTest, TheLoginReplyStopsTheTimeOut) {
    enterLobby();
    // Twice the limit, so a time-out that was merely restarted by the reply would also show.
    loop.advance(GameSocketSession::LOGIN_REPLY_TIMEOUT_MS * 2);
    EXPECT_FALSE(socket().closedByClient());
}

TEST_F(GameSocketSessionTest, ARepeatedLoginReplyRebuildsNothingAndAsksForNothing) {
    enterLobby();
    const auto engine = layers.choiceSeat()->gameLogicEngine();
    for (int i = 0; i < 3; ++i) {
        // The later replies name uid 43 while 42 is logged in, so accepting any of them would show
        // in the record.
        socket().deliver(loginInfo("43"));
    }
    EXPECT_EQ(layers.choiceSeat()->gameLogicEngine(), engine);
    EXPECT_EQ(socket().takeSent(), "");
    EXPECT_EQ(user().getUid(), 42);
    // A new connection is answered anew.
    handOver.backGameLobby();
    roomChoice.clickSelect1Btn();
    socket().acceptConnection();
    // After a return to the rooms and a new connection the same reply is accepted: the uid becomes
    // 43 and the lobby's data is asked for again. The guard against repeats therefore lasts for
    // one connection, not for the life of the session.
    socket().deliver(loginInfo("43"));
    EXPECT_EQ(user().getUid(), 43);
    EXPECT_THAT(socket().takeSent(), HasSubstr("GetChairStatusData"));
}

TEST_F(GameSocketSessionTest, AConnectionThatCannotBeMadeLeavesTheRoomScreenUsable) {
    showRooms();
    roomChoice.clickSelect1Btn();
    socket().refuseConnection();
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::REFUSED_TEXT);
    // The call before the prompt takes the waiting text away, so the prompt does not appear
    // beneath a leftover notice.
    EXPECT_EQ(shell.calls[shell.calls.size() - 2], "sys-");
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_TRUE(layers.isOnDisplay(layers.bottomFunctionUI().get()));

    // Choosing another room must work straight away, which needs the room type cleared and the
    // failed socket given up.
    roomChoice.clickText1Btn();
    EXPECT_EQ(socket().host(), "text.host");
}

TEST_F(GameSocketSessionTest, ASocketThatCannotBeMadeLeavesTheRoomScreenUsable) {
    // Throws from create, which the session must catch and turn into the same refusal as a failed
    // connection.
    struct NoSockets final : platform::SocketFactory {
        std::unique_ptr<platform::Socket> create() override {
            throw std::runtime_error("no descriptors left");
        }
        void loadPolicyFile(const std::string&) override {}
    } noSockets;
    GameSocketSession failing{state, shell, shell, shell, layers, noSockets, loop};
    showRooms();
    // Set by hand because this test calls the login directly, without the room screen; otherwise
    // the check that it is cleared would prove nothing.
    ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    GameSocketSession::RoomLogin login;
    login.gameSocketIp = "voice.host";
    login.gameRoomId = "1";
    failing.loginZadoGameToServer(login);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(shell.prompts().empty());
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::REFUSED_TEXT);
    EXPECT_EQ(shell.calls[shell.calls.size() - 2], "sys-");
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
}

TEST_F(GameSocketSessionTest, ARoomWithoutConfigurationIsRefusedWithoutAConnection) {
    // Without a configuration there is no address to connect to, so the refusal has to come before
    // a socket is created.
    state.gameConfigUtil = {};
    showRooms();
    roomChoice.clickSelect1Btn();
    EXPECT_EQ(sockets.createdCount(), 0);
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::REFUSED_TEXT);
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
}

TEST_F(GameSocketSessionTest, MessagesWithoutALobbyControllerAreDroppedQuietly) {
    showRooms();
    roomChoice.clickSelect1Btn();
    // The lobby controller goes between the choice and the connect, so the messages arrive with
    // nobody to take them.
    layers.dropChoiceSeat();
    socket().acceptConnection();
    // One read with three messages: two ordinary kinds and one that is not XML but still ends at
    // the marker. None may raise a prompt or close the connection.
    socket().deliver(
        "<GMMsg><d><c0>hi</c0></d></GMMsg></over>"
        "<UserMax><d><c0>1</c0></d></UserMax></over>"
        "<not xml</over>");
    EXPECT_TRUE(shell.prompts().empty());
    EXPECT_TRUE(socket().isOpen());
}

TEST_F(GameSocketSessionTest, ASubsystemGetsTheKindsItAddsUntilItsHandleIsGone) {
    enterLobby();
    std::vector<std::string> seen;
    // Held by pointer so that the test can end the subscription at a chosen moment. The handler
    // writes to seen by reference, so seen is declared first and outlives it.
    auto rows = std::make_unique<platform::Subscription>(session.routes().add(
        "TenUserListMessage",
        [&](const socketdata::ParsedMessage& message) { seen.emplace_back(message.field(1)); }));
    const std::string tenUsers =
        "<TenUserListMessage><d><tenUserList>9</tenUserList></d></TenUserListMessage></over>";
    socket().deliver(tenUsers);
    EXPECT_EQ(seen, std::vector<std::string>{"9"});
    rows.reset();
    socket().deliver(tenUsers);
    EXPECT_EQ(seen.size(), 1u) << "a kind nobody handles is dropped";
    EXPECT_TRUE(socket().isOpen());
    // The shell's own rows stay its own.
    EXPECT_THROW((void)session.routes().add("LoginInfo", [](const socketdata::ParsedMessage&) {}),
                 std::logic_error);
}

TEST_F(GameSocketSessionTest, WritesWithoutAnOpenConnectionAreDropped) {
    // Covers both ends: a write before any socket exists, and below one after the client has
    // closed its own.
    session.sendXmlToServer("<A/>");
    connectToVoiceRoom();
    session.closeGameSocket();
    session.sendXmlToServer("<A/>");
    EXPECT_EQ(socket().sent(), "");
}

// The engine of the lobby, seated at table 7 in the voice variant with a speaker's clock
// running; the clock's end clears the speaker only while the voice room stays open.
class SessionAtTableTest : public testsupport::RoomRoadTest {
protected:
    // Puts the user at the table through a server message, as in play, then starts the speaker's
    // clock by hand. The returned pointer shares ownership of the engine, so a test can still read
    // it after the lobby is gone.
    std::shared_ptr<userplayer::GameLogicEngine> seatWithRunningSpeech() {
        enterLobby();
        ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        socket().deliver(
            "<SitDownTable><d><tableId>7</tableId><gameRoomIdStr>一号房间</gameRoomIdStr>"
            "</d></SitDownTable></over>");
        auto engine = layers.choiceSeat()->gameLogicEngine();
        EXPECT_TRUE(engine->getInGame());
        engine->userTableEntity().setGameStart(1);
        // Speaker 5 is the probe: the clock sets the id to something else when it runs out with
        // the voice room open.
        engine->userTableEntity().setSayUserId(5);
        engine->phaseClocks().startSayTimerHandler();
        return engine;
    }
    // Means something only after the clock has had time to run out. Before that the speaker is
    // still 5 in either case.
    static bool voiceRoomClosed(userplayer::GameLogicEngine& engine) {
        return engine.userTableEntity().getSayUserId() == 5;
    }
};

TEST_F(SessionAtTableTest, EveryRoutedKindIsParsedAndEveryParsedKindIsRoutedOrDroppedOnPurpose) {
    // Parsed and dropped: no part of this client takes them.
    const std::set<std::string_view> droppedOnPurpose = {
        "LogoutInfo", "LoginEveryInfo", "TenUserListMessage", "LobbyChatToEveryPlayer"};
    // Seated first, so that rows added on the way to the table are in the list too.
    seatWithRunningSpeech();
    const auto parsed = socketdata::XmlDataHelper::knownKinds();
    const std::set<std::string_view> parsedKinds(parsed.begin(), parsed.end());
    // Equal sizes mean that the parser lists no kind twice.
    ASSERT_EQ(parsedKinds.size(), parsed.size());
    for (const std::string& kind : session.routes().kinds()) {
        EXPECT_EQ(parsedKinds.count(kind), 1U) << kind << " is routed but never parsed";
    }
    for (const std::string_view kind : parsed) {
        // The two conditions must differ, so each parsed kind is either routed or listed as
        // dropped. "LogoutInfo" is listed, which makes the right side true, so having a handler
        // for it would fail.
        EXPECT_NE(session.routes().handles(kind), droppedOnPurpose.count(kind) == 1)
            << kind << " must be routed or listed as dropped, not both";
    }
}

TEST_F(SessionAtTableTest, TheCloseKickAndBanRoadsCloseTheTablesVoiceRoom) {
    struct Case {
        const char* road;
        std::function<void(platform::ScriptedSocket&)> run;
    };
    const std::vector<Case> cases = {
        {"close", [](platform::ScriptedSocket& socket) { socket.closeFromPeer(); }},
        {"kick",
         [](platform::ScriptedSocket& socket) {
             socket.deliver("<ServerGMKickMsg><d><c0>x</c0></d></ServerGMKickMsg></over>");
         }},
        {"ban",
         [](platform::ScriptedSocket& socket) {
             socket.deliver(
                 "<ServerGMKickSaveObjectMsg><d><c0>x</c0></d>"
                 "</ServerGMKickSaveObjectMsg></over>");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        // The ban round stores the marker, and a stored "1" would keep the next connection from
        // being made.
        util::SaveData::saveBeiFeng("0");
        const auto engine = seatWithRunningSpeech();
        c.run(socket());
        // 80 ticks are enough for the clock to run out, as the last part of this test shows by the
        // cleared speaker.
        loop.advance(80 * userplayer::PhaseClocks::kTickMs);
        EXPECT_TRUE(voiceRoomClosed(*engine));
        // A ban leaves the lobby standing, so it is left explicitly before the next round.
        handOver.backGameLobby();
        ApplicationConst::ENTER_ZADO_TYPE.clear();
    }
    // Without any road the clock runs out and clears the speaker.
    util::SaveData::saveBeiFeng("0");
    // The counter-check: without it the rounds above would also pass if the clock never cleared
    // the speaker at all.
    const auto engine = seatWithRunningSpeech();
    loop.advance(80 * userplayer::PhaseClocks::kTickMs);
    EXPECT_FALSE(voiceRoomClosed(*engine));
}

TEST_F(SessionAtTableTest, AFailedWriteTakesTheCloseRoadOnceTheWriterIsDone) {
    const auto engine = seatWithRunningSpeech();
    socket().refuseWrites();
    // Leaving the table writes to the socket and fails, and the send after it fails too, both
    // before the loop runs again.
    engine->clickTuiChuGameBtn();
    session.sendXmlToServer("<A/>");
    // The table that wrote is still there until its work is done.
    EXPECT_NE(layers.choiceSeat(), nullptr);
    loop.advance(0);
    EXPECT_EQ(layers.choiceSeat(), nullptr);
    EXPECT_TRUE(shell.called("showLoginScreen"));
    EXPECT_EQ(shell.prompts().back(), GameSocketSession::REFUSED_TEXT);
    // Two failed writes still lead to a single return to the login screen.
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "showLoginScreen"), 1);
    loop.advance(80 * userplayer::PhaseClocks::kTickMs);
    EXPECT_TRUE(voiceRoomClosed(*engine));
}

TEST_F(GameSocketSessionTest, AWriteFailingBeforeTheConnectOrAfterTheClientClosedIsOnlyDropped) {
    showRooms();
    roomChoice.clickSelect1Btn();
    // The socket exists but is not yet connected, so this write is lost and is not queued for the
    // connect.
    session.sendXmlToServer("<A/>");
    socket().acceptConnection();
    socket().takeSent();
    session.closeGameSocket();
    session.sendXmlToServer("<A/>");
    // Gives the loop time to run a close that either write might have scheduled; neither may have
    // done so.
    loop.advance(1000);
    EXPECT_FALSE(shell.called("showLoginScreen"));
    EXPECT_EQ(socket().sent(), "");
}

TEST_F(GameSocketSessionTest, ModeratorSendersNeedTheirValues) {
    connectToVoiceRoom();
    // An empty name or an empty new password stops the message, so none of these three calls
    // writes a byte.
    session.sendGMKTMsg("");
    session.sendGMMsgToPlayer("", "hi");
    session.sendGMUpdatePW("bob", "");
    EXPECT_EQ(socket().takeSent(), "");
    session.sendGMKTMsg("bob");
    EXPECT_THAT(socket().takeSent(), HasSubstr("<GMKT><root><userName><![CDATA[alice]]>"));
    // The message to everyone is the exception: it goes out even when its text is empty.
    session.sendGMAllMsg("");
    EXPECT_THAT(socket().takeSent(), HasSubstr("<GMAllMsg>"));
}

}  // namespace
}  // namespace zado::main
