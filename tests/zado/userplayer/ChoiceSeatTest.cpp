/*
 * Drives the lobby controller through whole exchanges: server messages go in through deliver, and
 * the tests read the requests written to the sink, the calls logged by a recording shell, the
 * children on show and the GPU layer. The fixture's handOver brings the controller into the lobby
 * and sitAtTable brings it to a table, while rebuildChoiceSeat replaces it so that a loop can
 * start its next case with a new one. The sink and the shell's log gather entries across steps, so
 * a test empties them before the step it measures. Timeouts are tested by moving the loop's clock
 * with advance.
 */
#include "zado/userplayer/ChoiceSeat.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/TextField.h"
#include "support/LobbyFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {
namespace {

using socketdata::SendXmlHelper;

// Adds event counting to the lobby fixture. A count belongs to the controller that was current
// when counted was called, so after rebuildChoiceSeat a test has to call it again before the step
// that may raise the event.
class ChoiceSeatTest : public testsupport::LobbyFixture {
protected:
    // How often the controller shown now raises the event from here on.
    const int& counted(const std::string& event) {
        // Both the listener and the caller keep a reference to this element for the rest of the
        // test. A deque leaves references to its elements valid when more are appended at the end;
        // a vector could move the counts and leave both dangling.
        int& count = counts_.emplace_back(0);
        listeners_.push_back(choiceSeat->addEventListener(event, [&count] { ++count; }));
        return count;
    }

private:
    std::deque<int> counts_;
    // Declared after counts_, so the subscriptions are destroyed first and the counters they write
    // to outlive them.
    std::vector<platform::Subscription> listeners_;
};

const std::vector<std::string> kLobbyKinds = {"FourChairStatusData",
                                              "FourChairStatusDataOver",
                                              "TableStatusDataToClient",
                                              "TableIpFail",
                                              "UserMax",
                                              "SitDownTable"};

// Routing follows the controller's lifetime: the kinds are looked up before the hand-over, after
// it, and once the controller has been destroyed.
TEST_F(ChoiceSeatTest, TheLobbysKindsAreRoutedFromTheHandOverUntilTheControllerGoes) {
    std::vector<std::string> kinds = kLobbyKinds;
    for (const auto& row : userplayer::AccountNotices::rows()) {
        kinds.emplace_back(row.kind);
    }
    // A set drops duplicates, so equal sizes mean that no kind stands twice: the account rows
    // neither repeat one another nor overlap the six lobby kinds above.
    ASSERT_EQ(std::set<std::string>(kinds.begin(), kinds.end()).size(), kinds.size());
    for (const auto& kind : kinds) {
        EXPECT_FALSE(routes.handles(kind)) << kind << " before the hand-over";
    }
    handOver();
    for (const auto& kind : kinds) {
        EXPECT_TRUE(routes.handles(kind)) << kind << " after the hand-over";
    }
    // The shell's own kinds and those nobody handles stay off the lobby's rows.
    for (const char* kind : {"LoginInfo", "GMMsg", "LobbyChatToEveryPlayer"}) {
        EXPECT_FALSE(routes.handles(kind)) << kind;
    }
    // The stage and the fixture each hold the controller, so both have to let go of it before the
    // routes can be expected to disappear.
    stage.removeChild(choiceSeat.get());
    choiceSeat.reset();
    for (const auto& kind : kinds) {
        EXPECT_FALSE(routes.handles(kind)) << kind << " after the controller went";
    }
}

// TPlayerInfo and PlayerOutTable are tried with and without a seat, which shows that the seat
// decides and not the kind alone. The later rows show the opposite limit: even at a table some
// kinds bypass the engine.
TEST_F(ChoiceSeatTest, OnlyTableKindsReachTheEngineAndOnlyWhileThePlayerIsAtATable) {
    struct Case {
        std::vector<std::string> message;
        bool seated;
        bool reachesEngine;
    };
    const std::vector<Case> cases = {
        {{"TPlayerInfo", "7"}, false, false},
        {{"PlayerOutTable", "7", "99"}, false, false},
        {{"TPlayerInfo", "7"}, true, true},
        {{"ServerChat", "7", "1", "hi"}, true, true},
        {{"PlayerOutTable", "7", "99"}, true, true},
        {{"TaskOver", "42"}, true, false},
        {{"ThrowBottleMessToClient", "bottle"}, true, false},
        {{"UserMessage", "7", "text"}, true, false},
        {{"LobbyChatToEveryPlayer", "hi"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.front() + (c.seated ? " at a table" : " in the lobby"));
        rebuildChoiceSeat();
        if (c.seated) {
            sitAtTable();
        } else {
            handOver();
        }
        // Entering the lobby or taking a seat sends requests of its own. They are dropped here so
        // that the check at the end of the loop sees only what the delivered message caused.
        sink->sent.clear();
        // Read after the seat is taken, so that messages the engine got on the way to the table do
        // not count; one more than this means that it received the case's message.
        const auto before = engine().lastMessages().size();
        deliver(c.message);
        ASSERT_EQ(engine().lastMessages().size(), before + (c.reachesEngine ? 1 : 0));
        if (c.reachesEngine) {
            EXPECT_EQ(engine().lastMessages().back().items(), c.message);
        }
        // The PlayerOutTable row names player 99 while the fixture's player is 42, so even that
        // message must leave the player seated.
        EXPECT_EQ(engine().getInGame(), c.seated);
        EXPECT_TRUE(sink->sent.empty());
    }
}

// Follows one catalogue from the request to the finished list. A group g fills the tables 4g+1 to
// 4g+4, and the closing message carries three strings for its group and then the number of tables.
TEST_F(ChoiceSeatTest, TheCatalogueIsStoredByGroupAndBuildsTheListOnce) {
    handOver();
    ASSERT_TRUE(sysMessageShown());
    EXPECT_EQ(sink->sent, std::vector<std::string>{SendXmlHelper::buildGetChairStatusDataXml(42)});
    // The tab bar's lobby tab shows the hall a second time.
    EXPECT_EQ(shell->takeLog(), (std::vector<std::string>{"user", "socket", "tab:3", "tab:3"}));

    // Emptying the GPU root first makes the later displayGpuUI check meaningful: the list can be
    // on show again only because completing the catalogue put it there.
    gpuRoot->clearGpuUI();
    deliver({"FourChairStatusData", "0", "0,1,", "0,2,", "0,3,", "0,4,"});
    // The group "x" is read as 0, so this message overwrites tables 1 to 4 of the message before
    // it. An empty string is stored as an entry and does not keep the old value.
    deliver({"FourChairStatusData", "x", "1,0,", "", "", ""});
    // Group 1 starts at table 4*1+1 = 5, so the three strings go to tables 5, 6 and 7. The last
    // item, 7, is the table count handed to the shell; it is not a string for table 8, which is
    // why the store has no chairStatus8.
    deliver({"FourChairStatusDataOver", "1", "2,5,", "2,6,", "2,7,", "7"});
    const ui::lobby::LobbyShell::ChairStatusData expected = {
        {"chairStatus1", "1,0,"}, {"chairStatus2", ""},     {"chairStatus3", ""},
        {"chairStatus4", ""},     {"chairStatus5", "2,5,"}, {"chairStatus6", "2,6,"},
        {"chairStatus7", "2,7,"}};
    EXPECT_EQ(choiceSeat->allTableStatusData(), expected);
    EXPECT_EQ(shell->takeLog(), (std::vector<std::string>{"allTables:7:Zado", "initFlag:1"}));
    EXPECT_EQ(shell->tables, expected);
    EXPECT_EQ(gpuRoot->displayGpuUI(), ChoiceSeat::gameGpuUI);
    EXPECT_FALSE(sysMessageShown());

    // A later run changes the store only; a single-row update changes the row only.
    deliver({"FourChairStatusDataOver", "0", "9,9,", "", "", "3"});
    // Only this message may show up in the shell's log. The second closing message above has put
    // "9,9," into the store but must not build the list again, and table 2 keeps the empty string
    // there although its row now shows "3,8,".
    deliver({"TableStatusDataToClient", "2", "3,8,"});
    EXPECT_EQ(choiceSeat->allTableStatusData().at("chairStatus1"), "9,9,");
    EXPECT_EQ(choiceSeat->allTableStatusData().at("chairStatus2"), "");
    EXPECT_EQ(shell->takeLog(), std::vector<std::string>{"row:2:3,8,"});
    // Still the one request from the hand-over: neither a finished catalogue nor a row update asks
    // the server again.
    EXPECT_EQ(sink->sent.size(), 1u);
}

TEST_F(ChoiceSeatTest, TheStoreKeepsOnlyTablesThatARoomCanHold) {
    handOver();
    // Groups count from 0 and tables from 1. If MAX_TABLE_ID were 12, this would give (12-1)/4 =
    // 2, the group of tables 9 to 12, and group 3 would be the first to lie wholly outside.
    const long long lastGroup = (ChoiceSeat::MAX_TABLE_ID - 1) / 4;
    // The first value is just past the end. The two extremes of a 32-bit int would overflow if
    // multiplied by 4 as an int, so the range has to be tested before the table id is worked out.
    // Group -1 would give the ids -3 to 0.
    for (const auto& group : {std::to_string(lastGroup + 1), std::string("2147483647"),
                              std::string("-2147483648"), std::string("-1")}) {
        deliver({"FourChairStatusData", group, "a", "b", "c", "d"});
    }
    EXPECT_TRUE(choiceSeat->allTableStatusData().empty());
    deliver({"FourChairStatusData", std::to_string(lastGroup), "a", "b", "c", "d"});
    const auto& store = choiceSeat->allTableStatusData();
    // With a limit of 12 this is 12 - 4*2 = 4 stored tables. The next check finds "d", the group's
    // fourth string, at the limit itself, so it also relies on MAX_TABLE_ID being a multiple of 4.
    EXPECT_EQ(store.size(), static_cast<std::size_t>(ChoiceSeat::MAX_TABLE_ID - 4 * lastGroup));
    EXPECT_EQ(store.at("chairStatus" + std::to_string(ChoiceSeat::MAX_TABLE_ID)), "d");
}

// Limits what a reply can make the client hold. Text after the fourth field is cut off, but when
// one of the fields that are read is itself overlong, the whole string is refused.
TEST_F(ChoiceSeatTest, TableStringsAreKeptOnlyAsFarAsTheirReadFieldsAndNeverOverlong) {
    handOver();
    const std::string junk(100000, '7');
    const std::string longOwner = "5,0,3," + junk;
    // Table 1 keeps "0,1,2,-1" and loses the tail behind the fourth field. Table 2 is short and
    // stays as it is. In table 3 the long run of digits is the fourth field, and in table 4 it is
    // the first, so neither gets an entry, not even an empty one.
    deliver({"FourChairStatusData", "0", "0,1,2,-1," + junk, "0,0,0,-1", longOwner, junk});
    const ui::lobby::LobbyShell::ChairStatusData expected = {{"chairStatus1", "0,1,2,-1"},
                                                             {"chairStatus2", "0,0,0,-1"}};
    EXPECT_EQ(choiceSeat->allTableStatusData(), expected);
    // A table's string that grows overlong drops what was kept of it.
    deliver({"FourChairStatusData", "0", junk, "", "", ""});
    EXPECT_FALSE(choiceSeat->allTableStatusData().contains("chairStatus1"));

    (void)shell->takeLog();
    // Row updates pass through the same limit on their way to the shell: row 2 arrives cut to four
    // fields, and row 3 is dropped without a call, so the log holds a single entry.
    deliver({"TableStatusDataToClient", "2", "2,1,4,-1," + junk});
    deliver({"TableStatusDataToClient", "3", longOwner});
    EXPECT_EQ(shell->takeLog(), std::vector<std::string>{"row:2:2,1,4,-1"});
}

// Tests the edge of the watch to the millisecond, and then the two answers that cancel it.
TEST_F(ChoiceSeatTest, TheBusyNoticeGivesUpWhenTheCatalogueDoesNotCompleteInTime) {
    const int& failures = counted(ChoiceSeat::LOBBY_DATA_FAILED);
    handOver();
    // A part of the catalogue is not its end. This message is accepted, yet the watch started by
    // the hand-over runs out at its original time.
    deliver({"FourChairStatusData", "0", "", "", "", ""});
    loop.advance(ChoiceSeat::CATALOGUE_TIMEOUT_MS - 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(sysMessageShown());
    loop.advance(1);
    EXPECT_EQ(failures, 1);

    // A catalogue complete in time, or a seat, ends the watch.
    for (const std::vector<std::string>& answer :
         {std::vector<std::string>{"FourChairStatusDataOver", "0", "", "", "", "4"},
          std::vector<std::string>{"SitDownTable", "3", "房间"}}) {
        SCOPED_TRACE(answer.front());
        rebuildChoiceSeat();
        // The rebuilt controller has none of the listeners of the old one, so a new counter is
        // needed; the outer count would stay at 1 whatever happened here.
        const int& failed = counted(ChoiceSeat::LOBBY_DATA_FAILED);
        handOver();
        // The answer comes with one millisecond left. The full timeout that is waited afterwards
        // would set off a watch that had not been cancelled, and also one that had merely been
        // restarted.
        loop.advance(ChoiceSeat::CATALOGUE_TIMEOUT_MS - 1);
        deliver(answer);
        loop.advance(ChoiceSeat::CATALOGUE_TIMEOUT_MS);
        EXPECT_EQ(failed, 0);
    }
}

// The lobby can fail at three points: while the shell is made, when it has no view, and when the
// finished catalogue is turned into a list. Each has to end in exactly one LOBBY_DATA_FAILED.
TEST_F(ChoiceSeatTest, AFailedLobbyBuildEndsTheLobbyInsteadOfLeavingItBlank) {
    struct Case {
        const char* what;
        ChoiceSeat::LobbyShellFactory factory;
        bool asksForTables;
    };
    // The factory succeeds in this case and returns a real shell; only its view is null.
    auto noView = std::make_shared<testsupport::RecordingLobbyShell>();
    noView->shellView.reset();
    const std::vector<Case> cases = {
        {"a shell that throws",
         [](auto) -> std::shared_ptr<ui::lobby::LobbyShell> { throw std::runtime_error("no art"); },
         false},
        {"a shell without a view", [noView](auto) { return noView; }, false},
        {"a table list that throws", [this](auto) { return shell; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink->sent.clear();
        rebuildChoiceSeat(c.factory);
        shell->listBuildFailure = "bad list";
        const int& failed = counted(ChoiceSeat::LOBBY_DATA_FAILED);
        handOver();
        // The first two cases fail before the catalogue is requested. The third has a working
        // shell, so it asks for the tables and fails only when the closing message below makes it
        // build the list.
        EXPECT_EQ(sink->sent.size(), c.asksForTables ? 1u : 0u);
        deliver({"FourChairStatusDataOver", "0", "", "", "", "3"});
        EXPECT_EQ(failed, 0) << "the failure waits for the caller's steps";
        // Lets tasks that are already due run without moving the clock. Until then the event is
        // pending, so a listener cannot tear the controller down in the middle of the call that
        // failed.
        loop.advance(0);
        EXPECT_EQ(failed, 1);
        // A second event would come from a catalogue watch still running after the failure, so the
        // failure has to end that watch as well.
        loop.advance(ChoiceSeat::CATALOGUE_TIMEOUT_MS);
        EXPECT_EQ(failed, 1);
    }
}

// Asking and requesting are separate steps: the two show methods only set enterRoomInfo and raise
// the question or open a refusal, and enterGameRoom alone writes to the sink.
TEST_F(ChoiceSeatTest, TheEntryRoadAsksOrRefusesAndOnlyAQuestionLeadsToASeatRequest) {
    const int& questions = counted(ChoiceSeat::SHOW_ENTER_GAME_ROOM_INFO);
    handOver();
    sink->sent.clear();
    // Net score 299 is grade 10: no sun table.
    user->setWin(299);
    choiceSeat->showGameRoomInfo({"EnterGameRoom", 34, 0});
    EXPECT_TRUE(promptShows("该房间只有级别是太阳以上的玩家才能进入。"));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(choiceSeat->enterRoomInfo, "");
    EXPECT_TRUE(sink->sent.empty());

    user->setWin(300);
    choiceSeat->showGameRoomInfo({"EnterGameRoom", 34, 0});
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(choiceSeat->enterRoomInfo, "您确认进入游戏场11室(2.0)进行游戏?");
    // A table id of -1 is ignored by both variants without a prompt. The text of the last question
    // stays, whereas a refusal for rank empties it.
    choiceSeat->showGameRoomInfo({"EnterGameRoom", -1, 0});
    choiceSeat->showTextGameRoomInfo({"EnterGameRoom", -1, 0});
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(choiceSeat->enterRoomInfo, "您确认进入游戏场11室(2.0)进行游戏?");

    // In the text variant net score 54 is grade 5: no moon table.
    user->setWin(54);
    choiceSeat->showTextGameRoomInfo({"EnterGameRoom", 36, 1});
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(promptShows("该房间只有级别是月亮以上的玩家才能进入。"));
    EXPECT_EQ(choiceSeat->enterRoomInfo, "");

    choiceSeat->enterGameRoom({"EnterGameRoom", 67, 2});
    // The request for -1 must leave no trace. As the sink was emptied at the start, the single
    // entry for table 67 also proves that none of the questions above sent anything.
    choiceSeat->enterGameRoom({"EnterGameRoom", -1, 2});
    EXPECT_EQ(sink->sent, std::vector<std::string>{
                              SendXmlHelper::buildUserSelectGameTableXml(42, "67", "", "enter")});
}

TEST_F(ChoiceSeatTest, TheLobbyWritesItsRequestsToTheSinkItIsHanded) {
    // With no socket the request for table 7 is dropped and not queued: once the sink is set, it
    // holds only the second request.
    choiceSeat->setChoiceSeat(user, nullptr);
    choiceSeat->initChoiceSeat();
    choiceSeat->enterGameRoom({"EnterGameRoom", 7, 2});
    EXPECT_TRUE(sink->sent.empty());
    choiceSeat->setGameSocket(sink);
    choiceSeat->enterGameRoom({"EnterGameRoom", 7, 2});
    EXPECT_EQ(sink->sent, std::vector<std::string>{
                              SendXmlHelper::buildUserSelectGameTableXml(42, "7", "", "enter")});
}

TEST_F(ChoiceSeatTest, QuickEnterAsksForTheHallsChosenTableWithoutAQuestion) {
    const int& questions = counted(ChoiceSeat::SHOW_ENTER_GAME_ROOM_INFO);
    handOver();
    sink->sent.clear();
    // The hall's choice is read when the button's event arrives, so it can be set right before the
    // dispatch.
    shell->selTableId = 12;
    shell->shellView->dispatchEvent("QuickEnterGameEvent");
    EXPECT_EQ(sink->sent, std::vector<std::string>{
                              SendXmlHelper::buildUserSelectGameTableXml(42, "12", "", "enter")});
    EXPECT_EQ(questions, 0);
}

TEST_F(ChoiceSeatTest, TheShellsGameChoiceTakesThePlayerBackToTheRoomTypes) {
    const int& back = counted(util::DefinitionEventName::BACKGAMELOBBY);
    handOver();
    shell->shellView->dispatchEvent(ui::lobby::LobbyShell::Events::kSelectGame);
    EXPECT_EQ(back, 1);
}

// The same reply can mean different things: a full room is told in the lobby but ignored at a
// table, and a second SitDownTable does not move a seated player.
TEST_F(ChoiceSeatTest, TheSeatRepliesDependOnWhetherThePlayerIsAtATable) {
    struct Case {
        std::vector<std::string> reply;
        bool seated;
        const char* prompt;
    };
    const std::vector<Case> cases = {
        {{"UserMax", "房间人数已满"}, false, "房间人数已满"},
        {{"UserMax", "房间人数已满"}, true, nullptr},
        {{"TableIpFail", "7"}, false, "有IP地址相同的玩家"},
        {{"TableIpFail", "7"}, true, "有IP地址相同的玩家"},
        {{"SitDownTable", "9", "房间二"}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.front() + (c.seated ? " at a table" : " in the lobby"));
        // A prompt left open by the previous case would satisfy the checks of this one.
        prompt->close();
        rebuildChoiceSeat();
        if (c.seated) {
            sitAtTable();
        } else {
            handOver();
        }
        const auto children = choiceSeat->numChildren();
        deliver(c.reply);
        // The null test comes first on the left side, so promptShows is never given a null text.
        // Where no prompt is expected, both sides are false and the line passes; the next line
        // then checks that none is open.
        EXPECT_EQ(c.prompt != nullptr && promptShows(c.prompt), c.prompt != nullptr);
        EXPECT_EQ(prompt->parent() != nullptr, c.prompt != nullptr);
        EXPECT_EQ(choiceSeat->numChildren(), children);
        // The table is still 7 after the SitDownTable reply for table 9, and 0 means that no table
        // has been taken.
        EXPECT_EQ(engine().tableId(), c.seated ? 7 : 0);
        if (c.prompt != nullptr && c.reply.front() == "TableIpFail") {
            EXPECT_FALSE(sysMessageShown());
        }
    }
}

// Walks through a full round: lobby, table 34, another player's leaving, the player's own leaving,
// and a second table on the same engine.
TEST_F(ChoiceSeatTest, ASeatSwapsTheLobbyForTheTableAndTheTablesLeavingBringsItBack) {
    handOver(util::TableVariant::of("yuyin"));
    deliver({"FourChairStatusDataOver", "0", "", "", "", "3"});
    sink->sent.clear();
    shell->calls.clear();
    const auto* bar = choiceSeat->bottomFunctionUI();

    deliver({"SitDownTable", "34", "一号房间"});
    EXPECT_FALSE(isChild(*shell->shellView));
    EXPECT_FALSE(isChild(*bar));
    EXPECT_TRUE(isChild(engine()));
    EXPECT_TRUE(engine().getInGame());
    const auto pane = std::dynamic_pointer_cast<ui::table::GamePane>(engine().getChildAt(0));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->gameRoomText(), "一号房间游戏场11室(2.0)");
    EXPECT_EQ(pane->cdnUrl(), "http://cdn");
    EXPECT_TRUE(ChoiceSeat::gameGpuUI->hasShape());
    // The table view goes above the blocker, so the room log stays touchable.
    const auto& gpu = dynamic_cast<const ui::lobby::GameGpuUI&>(*ChoiceSeat::gameGpuUI);
    EXPECT_GT(gpu.getChildIndex(gpu.gameLogicGpuUI().get()),
              gpu.getChildIndex(gpu.getChildByName("gpuTouchBlocker").get()));
    // The room-chat panel's shown log is the text of the GPU layer's chat holder.
    const auto& history =
        pane->parts().chat().roomChat().log(ui::tablechat::RoomChatUI::kHistory).scrollText();
    EXPECT_EQ(history->parent(), ChoiceSeat::gameGpuUI->getGameChatPane().get());
    // Taking the seat sends one request, which names the table first and the player second. It is
    // also the only entry when the player is back in the lobby, so the return sends nothing.
    EXPECT_EQ(sink->sent,
              std::vector<std::string>{SendXmlHelper::buildGetTableMessagePlayerXml("34", "42")});
    EXPECT_FALSE(laBaText().visible());

    // Another player's leaving changes nothing; the player's own brings the lobby back.
    deliver({"PlayerOutTable", "34", "99", "bob", "", "0", "f1"});
    EXPECT_TRUE(isChild(engine()));
    // The record changes while the hall is hidden, so the shell has to be told on the way back;
    // the log then shows that one call and no new table list.
    user->setWin(12);
    user->setLose(2);
    gpuRoot->clearGpuUI();
    deliver({"PlayerOutTable", "34", "42", "alice", "", "0", "f2"});
    EXPECT_FALSE(engine().getInGame());
    EXPECT_FALSE(isChild(engine()));
    ASSERT_TRUE(isChild(*shell->shellView));
    // The bar must lie directly above the hall. Restoring the two in the other order would let the
    // hall cover it.
    EXPECT_EQ(choiceSeat->getChildIndex(bar),
              choiceSeat->getChildIndex(shell->shellView.get()) + 1);
    EXPECT_EQ(gpuRoot->displayGpuUI(), ChoiceSeat::gameGpuUI);
    EXPECT_EQ(shell->takeLog(), std::vector<std::string>{"grade:10"});
    EXPECT_TRUE(laBaText().visible());
    EXPECT_EQ(laBaText().width(), ChoiceSeat::LOBBY_LA_BA_WIDTH);
    EXPECT_EQ(sink->sent.size(), 1u) << "no new catalogue request after a game";

    // The same engine serves the next table.
    deliver({"SitDownTable", "35", "一号房间"});
    EXPECT_TRUE(engine().getInGame());
    EXPECT_EQ(engine().tableId(), 35);
}

TEST_F(ChoiceSeatTest, OnlyTheLobbyTabShowsTheTableListOnTheGpuLayer) {
    handOver(util::TableVariant::of("yuyin"));
    EXPECT_EQ(gpuRoot->displayGpuUI(), ChoiceSeat::gameGpuUI);
    deliver({"FourChairStatusDataOver", "0", "", "", "", "3"});
    auto* bar = choiceSeat->bottomFunctionUI();
    // The order matters: the list is on show at the start, so the first tap has to hide it, the
    // second to bring it back and the third to hide it again.
    for (const auto& [tab, page, listShown] :
         {std::tuple{"discoverBtnNormal", "4", false}, std::tuple{"lobbyBtnNormal", "3", true},
          std::tuple{"personalBtnNormal", "5", false}}) {
        SCOPED_TRACE(tab);
        // Taps through the stage and not on the button itself, so the test also fails if something
        // else lies over the tab.
        ASSERT_TRUE(
            testsupport::TestFinger::tap(stage, *platform::ViewFinder::findTouchable(*bar, tab)));
        EXPECT_EQ(choiceSeat->shownPage(), page);
        EXPECT_EQ(gpuRoot->displayGpuUI() == ChoiceSeat::gameGpuUI, listShown);
    }
}

TEST_F(ChoiceSeatTest, RowUpdatesDuringAGameReachTheHiddenListAndLeaveTheStore) {
    sitAtTable();
    deliver({"TableStatusDataToClient", "7", "1,3,"});
    EXPECT_EQ(shell->takeLog(), std::vector<std::string>{"row:7:1,3,"});
    // The store belongs to the catalogue messages, so a row update adds no entry to it, even for a
    // table it has never held.
    EXPECT_EQ(choiceSeat->allTableStatusData().count("chairStatus7"), 0u);
}

TEST_F(ChoiceSeatTest, AccountKindsReachTheRecordAndTheShellInTheLobbyAndAtATable) {
    handOver();
    shell->calls.clear();
    deliver({"SPlayerMoney", "42", "250"});
    EXPECT_EQ(user->getMoney(), 250);
    sitAtTable();
    deliver({"SPlayerSilver", "42", "8"});
    deliver({"SDaLaBa", "Bob", "hello"});
    EXPECT_EQ(user->getSilver(), 8);
    // The single entry shows that the money notice, which came after the log was emptied, changed
    // the record without a call to the shell, while the silver notice did both.
    EXPECT_EQ(shell->takeLog(), std::vector<std::string>{"silver:8"});
    // The line shows a fixed label and the text; the sender's name, Bob, is left out.
    EXPECT_EQ(static_cast<platform::TextField&>(laBaText()).text(), "【大喇叭】hello");
}

// The first divorce event comes without a socket and is lost, not kept for later, so one request
// is found after two events.
TEST_F(ChoiceSeatTest, ADivorceTellsTheGameServerOnlyOnceThereIsASocket) {
    choiceSeat->setChoiceSeat(user, nullptr);
    choiceSeat->startChoiceSeat();
    shell->shellView->dispatchEvent("ZadoGameLiHunSuccess");
    choiceSeat->setGameSocket(sink);
    shell->shellView->dispatchEvent("ZadoGameLiHunSuccess");
    EXPECT_EQ(sink->sent, std::vector<std::string>{SendXmlHelper::buildUpdateUserBanLvXml(42)});
}

TEST_F(ChoiceSeatTest, TheMessageDialogIsTheTablesOnlyForAKeptTableWhileItsScreenShows) {
    handOver();
    // Looks only at the controller's direct children. The table's own dialog sits inside the
    // engine and is not counted, which is how the two are told apart.
    const auto lobbyDialogs = [&] {
        int count = 0;
        for (const auto& child : choiceSeat->children()) {
            count += child->className() == "MsgDiaUI";
        }
        return count;
    };
    choiceSeat->showGameOverMsgDiaUI("GM信息:one");
    choiceSeat->showGameOverMsgDiaUI("GM信息:two");
    EXPECT_EQ(lobbyDialogs(), 1);
    EXPECT_TRUE(platform::ViewFinder::containsText(*choiceSeat, "GM信息:two"));
    EXPECT_FALSE(platform::ViewFinder::containsText(*choiceSeat, "GM信息:one"));

    // At a table the record keeps no table id: the lobby's dialog shows over the table.
    rebuildChoiceSeat();
    sitAtTable();
    ASSERT_EQ(user->getTableId(), -1);
    choiceSeat->showGameOverMsgDiaUI("GM信息:three");
    EXPECT_EQ(lobbyDialogs(), 1);
    // The last child is drawn on top, so the dialog is not hidden behind the table.
    EXPECT_EQ(choiceSeat->getChildAt(choiceSeat->numChildren() - 1)->className(), "MsgDiaUI");
    // Leaving for the shop keeps the table id for the way back, but the lobby shows.
    deliver({"PlayerOutTableGoToDaoJuShangCheng", "7", "42", "me", "", "-1", "shop"});
    EXPECT_EQ(user->getTableId(), 7);
    choiceSeat->showGameOverMsgDiaUI("GM信息:four");
    EXPECT_EQ(lobbyDialogs(), 1);
    EXPECT_TRUE(platform::ViewFinder::containsText(*choiceSeat, "GM信息:four"));
    // Back at a table with the kept id, the table's own dialog takes the message.
    rebuildChoiceSeat();
    sitAtTable();
    choiceSeat->showGameOverMsgDiaUI("GM信息:five");
    EXPECT_EQ(lobbyDialogs(), 0);
    EXPECT_TRUE(platform::ViewFinder::containsText(engine(), "GM信息:five"));
}

TEST_F(ChoiceSeatTest, BothLeavingsBringTheLobbyHallBack) {
    for (const std::string kind : {"PlayerOutTable", "PlayerOutTableGoToDaoJuShangCheng"}) {
        SCOPED_TRACE(kind);
        rebuildChoiceSeat();
        sitAtTable();
        ASSERT_FALSE(isChild(*shell->shellView));
        deliver({kind, "7", "42", "me", "", "-1", "out"});
        EXPECT_FALSE(isChild(engine()));
        EXPECT_TRUE(isChild(*shell->shellView));
        EXPECT_TRUE(isChild(*choiceSeat->bottomFunctionUI()));
        // From the hall the next seat is taken as usual.
        deliver({"SitDownTable", "8", "房间一"});
        EXPECT_TRUE(engine().getInGame());
        EXPECT_TRUE(isChild(engine()));
    }
}

TEST_F(ChoiceSeatTest, EachLoginReplyBuildsANewEngineAndTheOldOneLeavesWithItsTable) {
    sitAtTable();
    // Keeps the old engine alive past its replacement; its parent can then be checked to see that
    // it really left the screen.
    const auto first = choiceSeat->gameLogicEngine();
    choiceSeat->initGameLogicEngine(util::TableVariant::current());
    EXPECT_NE(choiceSeat->gameLogicEngine(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(engine().getInGame());
    EXPECT_TRUE(isChild(*shell->shellView));
    deliver({"SitDownTable", "9", "房间一"});
    EXPECT_TRUE(isChild(engine()));
    // The leaving is now handled by the new engine, so its way back to the lobby has to be
    // connected just as the first one's was.
    deliver({"PlayerOutTable", "9", "42", "me", "", "-1", "out"});
    EXPECT_TRUE(isChild(*shell->shellView));
}

TEST_F(ChoiceSeatTest, ATableScreenThatFailsToBuildIsToldAndTheLobbyStays) {
    // Has to be replaced before rebuildChoiceSeat, so that the new controller is set up with the
    // failing factory.
    tables.tableScreen = [](auto, const auto&) -> std::shared_ptr<ui::table::TableScreen> {
        throw std::runtime_error("no table art");
    };
    rebuildChoiceSeat();
    handOver();
    sink->sent.clear();
    deliver({"SitDownTable", "7", "房间一"});
    EXPECT_TRUE(promptShows(ChoiceSeat::TABLE_FAILED_TEXT));
    EXPECT_FALSE(engine().getInGame());
    EXPECT_FALSE(isChild(engine()));
    EXPECT_TRUE(isChild(*shell->shellView));
    EXPECT_TRUE(isChild(*choiceSeat->bottomFunctionUI()));
    // The failed seat has to be undone completely: had the table's routes stayed, messages would
    // go to an engine that has no screen.
    EXPECT_FALSE(routes.handles("ServerChat")) << "no table kinds without a table";
    EXPECT_TRUE(sink->sent.empty());
}

}  // namespace
}  // namespace zado::userplayer
