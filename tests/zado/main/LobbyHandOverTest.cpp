/*
 * Plays the road from a room choice into the lobby and back out, with socket, HTTP replies, clock
 * and shell all driven by the test. A room choice opens a connection, the login reply on it hands
 * the screen to the ChoiceSeat controller, and a refusal, the lobby's own button or a catalogue
 * timeout leads back to the room types. The checks read state shared through the layers, the user
 * record and statics such as ChoiceSeat::gameGpuUI. Recorded shell calls and sent bytes pile up
 * until cleared or taken, so many cases empty them just before the step they examine.
 */
#include "zado/main/LobbyHandOver.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/display/ViewFinder.h"
#include "support/RecordingLobbyShell.h"
#include "support/RoomRoadTest.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::main {
namespace {

using ui::shell::BottomFunctionUI;
using util::ApplicationConst;
using LobbyHandOverTest = testsupport::RoomRoadTest;

// The socket ends each XML message with a newline, so the expected bytes are the builder's text
// for uid 42 plus that newline.
const std::string kGetChairStatusData =
    socketdata::SendXmlHelper::buildGetChairStatusDataXml(42) + "\n";

TEST_F(LobbyHandOverTest, TheLoginReplyHandsTheLobbyOverInOrder) {
    connectToVoiceRoom();
    socket().deliver(loginInfo("42"));

    const auto& seat = layers.choiceSeat();
    ASSERT_NE(seat, nullptr);
    // Compares everything sent so far, so a repeated or additional request fails here as well as a
    // missing one.
    EXPECT_EQ(socket().sent(), kGetChairStatusData);
    EXPECT_TRUE(seat->visible());
    EXPECT_EQ(seat->getIsShow(), 1);
    EXPECT_EQ(seat->shownPage(), userplayer::ChoiceSeat::HALL_PAGE);
    ASSERT_NE(seat->bottomFunctionUI(), nullptr);
    EXPECT_EQ(seat->bottomFunctionUI()->clickType(), BottomFunctionUI::LOBBY);
    EXPECT_NE(platform::ViewFinder::findTouchable(*seat, "personalBtnNormal"), nullptr);
    // The edition hears of the login once the lobby has taken over.
    EXPECT_EQ(std::vector<std::string>(shell.calls.end() - 2, shell.calls.end()),
              (std::vector<std::string>{"initLaBa", "channelSetUid:42"}));
    EXPECT_EQ(user().getUid(), 42);
}

// Before the login the same controller serves the discover page, and the login reply must take it
// over rather than replace it.
TEST_F(LobbyHandOverTest, TheDiscoverTabBuildsTheLobbyOnceAndTheHandOverKeepsIt) {
    showRooms();
    ASSERT_TRUE(tap("discoverBtnNormal"));
    const auto& seat = layers.choiceSeat();
    EXPECT_TRUE(seat->visible());
    EXPECT_EQ(seat->shownPage(), userplayer::ChoiceSeat::DISCOVER_PAGE);
    // isBack() reads 2 while the discover page lies over the rooms and falls to 0 when the lobby
    // tab leads back to them.
    EXPECT_EQ(handOver.isBack(), 2);
    // Kept for its address: finding the same pointer after the login shows that the hand-over
    // reused the bar. Its third tab does change, from backLoginBtnNormal now to personalBtnNormal
    // then.
    const auto* bar = seat->bottomFunctionUI();
    EXPECT_NE(platform::ViewFinder::findByName(*seat, "backLoginBtnNormal"), nullptr);

    ASSERT_TRUE(tap("lobbyBtnNormal"));
    // With no login yet, the lobby tab hides the controller but does not drop it, which is why the
    // later login reply still finds it.
    EXPECT_FALSE(seat->visible());
    EXPECT_EQ(handOver.isBack(), 0);

    roomChoice.clickSelect1Btn();
    socket().acceptConnection();
    socket().deliver(loginInfo("42"));
    EXPECT_EQ(seat->bottomFunctionUI(), bar);
    EXPECT_NE(platform::ViewFinder::findTouchable(*seat, "personalBtnNormal"), nullptr);
}

TEST_F(LobbyHandOverTest, LeavingTheLobbyClosesTheConnectionWithoutAPrompt) {
    enterLobby();
    // Copied, not bound by reference, because the layers' own pointer becomes null during the
    // click below.
    const auto oldSeat = layers.choiceSeat();
    shell.calls.clear();

    oldSeat->clickSelectGameEvent();
    EXPECT_TRUE(socket().closedByClient());
    EXPECT_EQ(layers.choiceSeat(), nullptr);
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    // The bar has to end up as the last child of the entry; putting the room screen back after it
    // would break this order.
    EXPECT_EQ(entry->getChildIndex(layers.bottomFunctionUI().get()),
              static_cast<int>(entry->numChildren()) - 1);
    EXPECT_EQ(shell.calls.back(), "requestOccupancy");
    EXPECT_TRUE(shell.prompts().empty());
    EXPECT_FALSE(shell.called("showLoginScreen"));
    // A minute passes without a byte being written, so no timer of the closed session goes on
    // sending.
    loop.advance(60000);
    EXPECT_EQ(socket().sent(), "");

    // The old controller is gone by now, and showing the rooms with fresh occupancy brings a new
    // one; the count of 300 reaches the first room button.
    showRooms({{"zado1", "300"}});
    EXPECT_NE(layers.choiceSeat(), nullptr);
    EXPECT_EQ(layers.selectGameTypeUI()->getCount(1), 300);
}

// The lobby's parts that live through a room choice hear of it from the room choice, and of
// each way out of the room; a refused full room hands nothing on.
TEST_F(LobbyHandOverTest, TheRoomsVariantIsHandedOnAtItsChoiceAndAtEachWayOut) {
    const auto recording = std::make_shared<testsupport::RecordingLobbyShell>();
    // Every lobby built in this test gets the same recorder, so its variant can be read whichever
    // controller is current.
    lobbyShells = [recording](auto) { return recording; };
    const auto none = util::TableVariant::of("");
    const auto text = util::TableVariant::of("text");
    // Reads through the static GPU layer at each call, so it still works after a way out has
    // dropped the controller.
    const auto tableList = [] {
        return userplayer::ChoiceSeat::gameGpuUI->getGameLobbyTableInfoRealListUI()->variant();
    };
    // Has the bar choose its third tab again before searching, so the answer reflects the present
    // variant and not a button left from an earlier one.
    const auto thirdTabIsPersonal = [](BottomFunctionUI& bar) {
        bar.showPersonalOrBackBtnNormal();
        return platform::ViewFinder::findByName(bar, "personalBtnNormal") != nullptr;
    };
    const auto logIn = [this] {
        socket().acceptConnection();
        socket().deliver(loginInfo("42"));
    };
    // Each way starts with a room chosen and its connection still pending. The refusal ends it
    // right there, while the other two must first log in to have a lobby to leave.
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"the connection is refused", [this] { socket().refuseConnection(); }},
        {"the lobby goes back to the rooms",
         [&] {
             logIn();
             layers.choiceSeat()->clickSelectGameEvent();
         }},
        {"the catalogue does not come",
         [&] {
             logIn();
             loop.advance(userplayer::ChoiceSeat::CATALOGUE_TIMEOUT_MS);
         }},
    };
    // An occupancy of 1200 makes the room full, so the click is refused and neither receiver may
    // hear of a variant.
    showRooms({{"zado1", "1200"}});
    handOver.clickDiscoverNormal();
    roomChoice.clickSelect1Btn();
    EXPECT_EQ(recording->variant, none) << "a full room";
    EXPECT_EQ(tableList(), none) << "a full room";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        showRooms();
        handOver.clickDiscoverNormal();
        // Held by value so that it can be compared with the layers' controller after the way out,
        // which may have dropped this one.
        const auto seat = layers.choiceSeat();
        roomChoice.clickText1Btn();
        EXPECT_EQ(recording->variant, text);
        EXPECT_EQ(tableList(), text);
        EXPECT_TRUE(thirdTabIsPersonal(*layers.bottomFunctionUI()));
        EXPECT_TRUE(thirdTabIsPersonal(*seat->bottomFunctionUI()));

        way.leave();
        EXPECT_EQ(tableList(), none);
        EXPECT_FALSE(thirdTabIsPersonal(*layers.bottomFunctionUI()));
        // A lobby controller still kept hears it too; a dropped one is gone with its screens.
        if (layers.choiceSeat() == seat) {
            EXPECT_EQ(recording->variant, none);
            EXPECT_FALSE(thirdTabIsPersonal(*seat->bottomFunctionUI()));
        }
    }
}

// No new occupancy is played after leaving, so the room is chosen while no controller exists. The
// road to the login reply has to provide one itself.
TEST_F(LobbyHandOverTest, ARoomChosenAfterAFailedOccupancyRequestStillReachesALobby) {
    enterLobby();
    layers.choiceSeat()->clickSelectGameEvent();
    roomChoice.clickSelect1Btn();
    socket().acceptConnection();
    // Throws away what was sent on connecting, leaving the seat request as the whole content of
    // the later check.
    socket().takeSent();
    socket().deliver(loginInfo("42"));
    ASSERT_NE(layers.choiceSeat(), nullptr);
    EXPECT_TRUE(layers.choiceSeat()->visible());
    EXPECT_EQ(socket().sent(), kGetChairStatusData);
}

// The edition is asked first and, if it takes the key, nothing else happens. Otherwise an open ask
// form is removed before the new one appears, so repeated presses do not stack questions.
TEST_F(LobbyHandOverTest, TheBackKeyAsksWhetherToQuitUnlessTheEditionTakesIt) {
    handOver.handleKeys();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"channelBackKey", "removeAskForm",
                                                     "askForm:1:" + LobbyHandOver::QUIT_QUESTION}));
    shell.channelTakesBackKey = true;
    shell.calls.clear();
    handOver.handleKeys();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"channelBackKey"});
}

TEST_F(LobbyHandOverTest, TheTableQuestionGoesThroughTheAskFormAndOkAsksForTheSeat) {
    enterLobby();
    shell.calls.clear();
    const ui::shell::EventInfoObject request{"EnterGameRoom", 7, 2};
    handOver.showAskForm(request);
    ASSERT_EQ(shell.calls.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the question, after the fixed
    // opening words, is left open.
    EXPECT_EQ(shell.calls[0].rfind("askForm:0:您确认进入", 0), 0u) << shell.calls[0];
    const auto& gpu = userplayer::ChoiceSeat::gameGpuUI;
    EXPECT_FALSE(gpu->hasShape());
    // The blocker follows the form by kDelayMs on the loop, both when it goes up and when it comes
    // down, so each check needs the clock moved first.
    loop.advance(GpuTouchBlocker::kDelayMs);
    EXPECT_TRUE(gpu->hasShape()) << "the blocker covers the GPU layer while the form is open";

    // Table 7 of the request returns as the text "7", joined with uid 42 from the user record.
    handOver.enterGameRoom(request);
    EXPECT_EQ(socket().takeSent(),
              socketdata::SendXmlHelper::buildUserSelectGameTableXml(42, "7", "", "enter") + "\n");
    handOver.closeAskFormEvent();
    loop.advance(GpuTouchBlocker::kDelayMs);
    EXPECT_FALSE(gpu->hasShape());
}

TEST_F(LobbyHandOverTest, ThePersonalInfoReplyRefreshesTheRecordAndShowsThePersonalPage) {
    showRooms();
    handOver.clickPersonalNormal();
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://service/web/ZadoGame/PersonalInfo.do");
    EXPECT_NE(http.request(0).body.find("<a>alice</a><b>alice123</b>"), std::string::npos)
        << http.request(0).body;

    http.respond(0,
                 "<root><flg>0</flg><Uid>42</Uid><Yuanxing>1</Yuanxing><Kuzi>-1</Kuzi>"
                 "<Money>150050</Money><Silvercoin>7</Silvercoin><win>3</win>"
                 "<Petid>12</Petid><Putonclothing></Putonclothing></root>");
    EXPECT_EQ(user().getUid(), 42);
    // Money arrives in hundredths: 150050 becomes 1500.5.
    EXPECT_EQ(user().getMoney(), 1500.5);
    EXPECT_EQ(user().getKuZi(), -1);
    // The reply carries no crown, and the record then reads "-1" instead of an empty text.
    EXPECT_EQ(user().getCrown(), "-1");
    EXPECT_EQ(user().getPetFigureStr(), "12");
    EXPECT_EQ(user().getFigureFlag(), 1);
    const auto& seat = layers.choiceSeat();
    EXPECT_TRUE(seat->visible());
    EXPECT_EQ(seat->shownPage(), userplayer::ChoiceSeat::PERSONAL_PAGE);
}

// The first reply builds the panel without a refresh call, and the second finds it built and
// refreshes it. Taking the log in between keeps the two replies apart.
TEST_F(LobbyHandOverTest, ThePersonalInfoReplyBuildsThePanelOnceThenRefreshesItAndShowsThePicture) {
    auto lobbyShell = std::make_shared<testsupport::RecordingLobbyShell>();
    lobbyShells = [&](auto) { return lobbyShell; };
    showRooms();
    const std::string reply = "<root><flg>0</flg><Uid>42</Uid><Largepic>big.jpg</Largepic></root>";
    handOver.clickPersonalNormal();
    http.respond(0, reply);
    auto calls = lobbyShell->takeLog();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "myRW:42"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "pic:big.jpg"), 1);

    handOver.clickPersonalNormal();
    http.respond(1, reply);
    calls = lobbyShell->takeLog();
    const auto refresh = std::find(calls.begin(), calls.end(), "myRW:42");
    ASSERT_NE(refresh, calls.end());
    // The search starts at the refresh, so a picture shown before it does not count: the order is
    // refresh, then picture.
    EXPECT_NE(std::find(refresh, calls.end(), "pic:big.jpg"), calls.end());
}

// Flag 0 marks the reply that is used. With flag 1 the uid stays 0 although the reply names 42,
// and a failed request passes without a prompt.
TEST_F(LobbyHandOverTest, APersonalInfoReplyWithAnotherFlagOrNoReplyChangesNothing) {
    showRooms();
    handOver.clickPersonalNormal();
    http.respond(0, "<root><flg>1</flg><Uid>42</Uid></root>");
    EXPECT_EQ(user().getUid(), 0);
    EXPECT_FALSE(layers.choiceSeat()->visible());

    handOver.clickPersonalNormal();
    http.fail(1);
    EXPECT_EQ(handOver.isBack(), 0);
    EXPECT_TRUE(shell.prompts().empty());
}

TEST_F(LobbyHandOverTest, TheLobbyAsksForTheTablesUnderItsBusyNotice) {
    connectToVoiceRoom();
    socket().deliver(loginInfo("42"));
    // The lobby shows its busy notice through the shell's dialogs.
    EXPECT_EQ(shell.sysMessages().back(), "正在获取游戏数据...");
    EXPECT_EQ(common::PublicCommonEntity::getMyUserEntity(), session.userEntity());
}

TEST_F(LobbyHandOverTest, ModeratorNoticesShowInTheLobbysDialogOnlyWithALobby) {
    connectToVoiceRoom();
    // Connecting has already left a controller in place, so it is dropped to reach the state
    // without a lobby. The login reply further down supplies a new one.
    layers.dropChoiceSeat();
    socket().deliver("<GMMsg><d><c0>早上好</c0></d></GMMsg></over>");
    EXPECT_FALSE(platform::ViewFinder::containsText(stage, "早上好"));

    socket().deliver(loginInfo("42"));
    socket().deliver("<GMMsg><d><c0>晚上好</c0></d></GMMsg></over>");
    EXPECT_TRUE(platform::ViewFinder::containsText(stage, "GM信息:晚上好"));
}

TEST_F(LobbyHandOverTest, ACatalogueThatDoesNotComeEndsTheLobbyOnAUsableRoomTypeScreen) {
    connectToVoiceRoom();
    socket().deliver(loginInfo("42"));
    // socket() returns the newest connection, so the first one is kept by reference to be checked
    // after the room buttons have opened another.
    auto& oldSocket = socket();
    oldSocket.takeSent();
    shell.calls.clear();
    // One millisecond short of the limit the lobby still stands; the single step after it must end
    // the lobby, which pins the timeout exactly.
    loop.advance(userplayer::ChoiceSeat::CATALOGUE_TIMEOUT_MS - 1);
    EXPECT_NE(layers.choiceSeat(), nullptr);
    EXPECT_FALSE(oldSocket.closedByClient());

    loop.advance(1);
    EXPECT_TRUE(oldSocket.closedByClient());
    EXPECT_EQ(layers.choiceSeat(), nullptr);
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_TRUE(shell.called("sys-"));
    EXPECT_EQ(shell.prompts(),
              std::vector<std::string>{userplayer::ChoiceSeat::LOBBY_DATA_FAILED_TEXT});
    loop.advance(GameSocketSession::KEEP_ALIVE_MS);
    EXPECT_EQ(oldSocket.sent(), "") << "the keep-alive stopped with the connection";

    // The room buttons work again and lead to a new lobby.
    roomChoice.clickSelect1Btn();
    ASSERT_NE(&socket(), &oldSocket);
    socket().acceptConnection();
    socket().takeSent();
    socket().deliver(loginInfo("42"));
    ASSERT_NE(layers.choiceSeat(), nullptr);
    EXPECT_EQ(socket().sent(), kGetChairStatusData);
}

// A throwing shell factory does not break off the hand-over: the connection is still open when
// enterLobby returns. advance(0) moves no time but runs what is due, and there the lobby ends with
// the same prompt as a missing catalogue.
TEST_F(LobbyHandOverTest, ALobbyShellThatCannotBeBuiltEndsTheLobbyAfterTheHandOver) {
    lobbyShells = [](auto) -> std::shared_ptr<ui::lobby::LobbyShell> {
        throw std::runtime_error("no art");
    };
    enterLobby();
    EXPECT_FALSE(socket().closedByClient());
    loop.advance(0);
    EXPECT_TRUE(socket().closedByClient());
    EXPECT_EQ(layers.choiceSeat(), nullptr);
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_EQ(shell.prompts(),
              std::vector<std::string>{userplayer::ChoiceSeat::LOBBY_DATA_FAILED_TEXT});
}

// The seat reply arrives on the lobby's socket and must reach the engine, which enters the game
// and asks for the players of table 7 on behalf of uid 42.
TEST_F(LobbyHandOverTest, TheHandOverBuildsTheEngineAndTheLobbyRoutesTheSeatReply) {
    enterLobby();
    const auto& engine = layers.choiceSeat()->gameLogicEngine();
    ASSERT_NE(engine, nullptr);
    socket().deliver(
        "<SitDownTable><d><tableId>7</tableId><gameRoomIdStr>一号房间</gameRoomIdStr>"
        "</d></SitDownTable></over>");
    EXPECT_TRUE(engine->getInGame());
    EXPECT_EQ(socket().takeSent(),
              socketdata::SendXmlHelper::buildGetTableMessagePlayerXml("7", "42") + "\n");
}

// The engine has no dialog of its own here; its message must come out as exactly one shell prompt.
TEST_F(LobbyHandOverTest, TheTablesPromptIsTheShellsPrompt) {
    enterLobby();
    shell.calls.clear();
    layers.choiceSeat()->gameLogicEngine()->setMessage("请选择玩家！");
    EXPECT_EQ(shell.prompts(), std::vector<std::string>{"请选择玩家！"});
}

}  // namespace
}  // namespace zado::main
