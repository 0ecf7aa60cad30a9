/*
 * Plays a game's start, end, result box and role list into the engine as server messages and
 * checks the table state and the screen calls they cause. The variant is set before resetEngine()
 * and atTable(), since the two kinds of table lock and restore different controls. Several checks
 * compare whole call lists, so the order of the calls is part of what is tested. A message whose
 * filter id was seen before is dropped, so loops that keep one engine number their ids.
 */
#include "zado/userplayer/TableGameRound.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::userplayer {
namespace {

using socketdata::SendXmlHelper;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string_view>;

// The user id of each listed seat, the others empty; seat k's totals are 100 + k and 200 + k.
std::vector<std::string> gameOver(const std::map<int, std::string>& userIds,
                                  const std::string& filterId) {
    // Layout of the message: user ids of the 16 seats from item 2, wins from 18, losses from 34,
    // and the filter id at 50. Seat 3 thus has its id in item 5, its wins 103 in item 21 and its
    // losses 203 in item 37. The remaining items stay "0".
    std::vector<std::string> items(83, "0");
    items[0] = "ServerGameOver";
    items[1] = "36";
    for (int seat = 0; seat < 16; ++seat) {
        const auto found = userIds.find(seat);
        items[2 + seat] = found == userIds.end() ? "0" : found->second;
        items[18 + seat] = std::to_string(100 + seat);
        items[34 + seat] = std::to_string(200 + seat);
    }
    items[50] = filterId;
    return items;
}

// Also the order in which the counters are reset, since zeroCounters() is compared call by call.
const Names kCounters = {"setJingChaNumText", "setShaShouNumText", "setPingMinNumText",
                         "setJJNumText",      "setYNumText",       "setSLLRNumText",
                         "setHHDNumText",     "setTSNumText",      "setEMNumText"};

Calls zeroCounters() {
    Calls calls;
    for (const auto name : kCounters) {
        calls.push_back(std::string(name) + "(0)");
    }
    return calls;
}

class TableGameRoundTest : public testsupport::EngineFixture {
protected:
    // Fills the seat record only. The own chair id is separate and is set by the tests that need
    // the player to know his seat.
    void seat(int chairId, int uid) { engine().userTableEntity().setUidByChairId(chairId, uid); }
};

TEST_F(TableGameRoundTest, TheStartLocksTheWaitingControlsByVariant) {
    struct Case {
        std::string variant;
        Calls variantCalls;
    };
    // These come first and are the same in both variants; the variant's own calls follow, then the
    // empty chairs.
    const Calls locks = {"removeAllShenFen()",    "removeAllFangZhu()",
                         "initChatText(req)",     "showKickPlayerUnableBtn()",
                         "showMoFaDisabledPic()", "removeLeftDownBtn()"};
    Calls textCalls = {"removeStartGameBtn()", "removeStartGameDisableBtn()"};
    const Calls zeros = zeroCounters();
    textCalls.insert(textCalls.end(), zeros.begin(), zeros.end());
    // The voice table refreshes its speaking and queue buttons for the running game.
    const std::vector<Case> cases = {{"yuyin", {"showQieMaiSelPic()", "showDisPaiMaiFaYanPic()"}},
                                     {"text", textCalls}};
    user->setRequestURL("req");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        resetEngine();
        atTable();
        seat(0, 42);
        seat(5, 9);
        auto& table = engine().userTableEntity();
        // Leftovers of an earlier round, set so that the start can be seen to clear them to -1 and
        // to an empty list.
        table.setTianFlag(1);
        table.setPkPlayerChairId("3,4");
        deliver({"ServerGameStart", "36", "g1"});
        Calls expected = locks;
        expected.insert(expected.end(), c.variantCalls.begin(), c.variantCalls.end());
        // The empty chairs: every seat but 0 and 5.
        for (int chair = 1; chair < 16; ++chair) {
            if (chair != 5) {
                expected.push_back("setChairBG(" + std::to_string(chair) + ")");
            }
        }
        // Compares every recorded call, so an extra or reordered one fails as well. Two seats are
        // taken, which leaves 14 chair calls at the end.
        EXPECT_EQ(screen->calls, expected);
        EXPECT_EQ(table.getGameStart(), 1);
        EXPECT_EQ(table.getTianFlag(), -1);
        EXPECT_EQ(table.getPkPlayerChairId(), "");
        // A repeat of the filter id does nothing.
        screen->calls.clear();
        deliver({"ServerGameStart", "36", "g1"});
        EXPECT_TRUE(screen->calls.empty());
    }
}

// The own id is looked up as text: "0042" is passed over for seat 6, which gives 106 and 206. With
// the id in seats 3 and 9 the lower seat wins. If no seat matches, the totals set before stay at 5
// and 6.
TEST_F(TableGameRoundTest, TheOverTakesTheOwnTotalsFromTheFirstSeatWithTheOwnIdAsText) {
    struct Case {
        std::string what;
        std::map<int, std::string> userIds;
        int win;
        int lose;
    };
    const std::vector<Case> cases = {
        {"seats 3 and 9", {{3, "42"}, {9, "42"}}, 103, 203},
        {"a padded id is another player", {{2, "0042"}, {6, "42"}}, 106, 206},
        {"not named", {{1, "7"}}, 5, 6},
        {"named with a blank", {{1, " 42"}}, 5, 6},
    };
    int filterId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user->setWin(5);
        user->setLose(6);
        atTable();
        deliver(gameOver(c.userIds, "o" + std::to_string(++filterId)));
        EXPECT_EQ(user->getWin(), c.win);
        EXPECT_EQ(user->getLose(), c.lose);
    }
}

// Holding the red diamond brings the kick button back in both variants, and in voice it also turns
// the selected queue picture into the plain one. The counters and the start button are restored in
// the text variant only.
TEST_F(TableGameRoundTest, TheOverEmptiesTheTableAndBringsTheWaitingTableBack) {
    struct Case {
        std::string variant;
        int redDiamond;
        Calls menu;
    };
    const std::vector<Case> cases = {
        {"yuyin", 1, {"showMoFaPic()", "showQieMaiPic()", "showKickPlayerPic()"}},
        {"yuyin", 0, {"showMoFaPic()", "showQieMaiSelPic()"}},
        {"text", 1, {"showMoFaPic()", "showKickPlayerPic()"}},
        {"text", 0, {"showMoFaPic()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant + " " + std::to_string(c.redDiamond));
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        user->setNeiShiPin(c.redDiamond);
        resetEngine();
        atTable();
        auto& table = engine().userTableEntity();
        // Seat, chair id, card, life, phase and a running clock are all given values an empty
        // table does not have, so each reset below is visible.
        seat(4, 42);
        table.setChairId(4);
        table.setChairCard("2");
        table.setSiWang(1);
        table.setGameStart(1);
        table.setTianFlag(0);
        engine().phaseClocks().startTouPiaoTimer(60);
        deliver(gameOver({{4, "42"}}, "over"));

        EXPECT_EQ(table.getGameStart(), 0);
        EXPECT_EQ(table.getTianFlag(), -1);
        EXPECT_EQ(table.getChairId(), -1);
        EXPECT_EQ(table.getChairCard(), "-1");
        EXPECT_EQ(table.getSiWang(), 0);
        EXPECT_TRUE(table.isInit());
        const bool text = c.variant == "text";
        EXPECT_EQ(screen->callsOf(kCounters), text ? zeroCounters() : Calls{});
        EXPECT_EQ(screen->callsOf("showStartGameDisBtnPic").size(), text ? 1U : 0U);
        EXPECT_EQ(screen->callsOf(std::vector<std::string_view>{
                      "removeAllPresent", "removeAllShenFen", "removeLeftDownBtn", "removeTime",
                      "setGameRoomBG", "removeAllRenWuBtn", "showFangZhuKickSelPic"}),
                  (Calls{"removeAllPresent()", "removeAllShenFen()", "removeLeftDownBtn()",
                         "removeTime()", "setGameRoomBG(0)", "removeAllRenWuBtn()",
                         "showFangZhuKickSelPic()"}));
        // One removal per chair, whether or not somebody sat there.
        EXPECT_EQ(screen->callsOf("removeRenWuBGUI").size(), 16U);
        EXPECT_EQ(screen->callsOf(Names{"showMoFaPic", "showQieMaiPic", "showQieMaiSelPic",
                                        "showKickPlayerPic"}),
                  c.menu);
        // The stopped night clock no longer ticks.
        screen->calls.clear();
        // The vote clock was started with 60 seconds, so five more seconds would show up as
        // setTime calls if it still ran.
        loop.advance(5000);
        EXPECT_TRUE(screen->callsOf("setTime").empty());
    }
}

// The seat tiles show what a tap on them acts on: after the game the last game's players give
// way to empty chairs, and the server is asked who sits now.
TEST_F(TableGameRoundTest, AfterTheOverTheTilesAgreeWithTheTableStateUntilTheServerReseats) {
    // Two seats are taken, one of them the own, so that stale tiles of both kinds would show.
    atTable();
    seat(4, 42);
    seat(7, 9);
    engine().userTableEntity().setChairId(4);
    engine().userTableEntity().setGameStart(1);
    deliver(gameOver({{4, "42"}, {7, "9"}}, "over"));
    // Tile and chair background are reset together, chair by chair, and not in two passes.
    Calls emptied;
    for (int chair = 0; chair < 16; ++chair) {
        emptied.push_back("setInitRenWuByIndex(" + std::to_string(chair) + ")");
        emptied.push_back("setChairBG(" + std::to_string(chair) + ")");
    }
    EXPECT_EQ(screen->callsOf(Names{"setInitRenWuByIndex", "setChairBG"}), emptied);
    // The local seats are empty by now, so this single request is what brings the real seating
    // back.
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildGetTableMessagePlayerXml("36", "42")});

    // The server still seats the player: his seat comes back, and a tap on a seat asks nothing.
    deliver({"PlayerAgreeStartGameMessage", "36", "42", "4", "me", "10", "4", "1", "0", "3;1;2;cat",
             "55", "pic/x.png", "", "", "", "-1", "seat1", "0"});
    EXPECT_EQ(engine().userTableEntity().getChairId(), 4);
    // Drops the request from above, so that a message caused by the tap would stand alone.
    sink->sent.clear();
    screen->dispatchEvent(util::DefinitionEventName::CLICKSITDOWN);
    EXPECT_TRUE(sink->sent.empty());
}

// Here the id is compared as a number, so "0042" is the own player, unlike in the totals of the
// game over. An empty text opens no box even for the own id, and an empty id matches nobody.
TEST_F(TableGameRoundTest, TheResultBoxOpensOnlyForTheOwnIdReadAsANumber) {
    struct Case {
        std::string userId;
        std::string text;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"42", "<b>胜利</b>", true}, {"0042", "第二", true}, {"43", "别人", false},
        {"42", "", false},           {"", "无人", false},
    };
    atTable();
    int filterId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId + " " + c.text);
        screen->calls.clear();
        deliver({"ServerGameResultMess", "36", c.userId, c.text, "r" + std::to_string(++filterId)});
        EXPECT_EQ(screen->callsOf("showGameOverMsgDiaUI"),
                  c.shown ? Calls{"showGameOverMsgDiaUI(" + c.text + ")"} : Calls{});
    }
}

// Items are seat:card pairs. An empty item is skipped, so seat 7 still follows in the first list,
// but a seat outside 0 to 15 ends the reading: after 16:1 the pair 4:2 is never reached. A seat
// that is no number counts as 0, which is why x:1 turns up chair 0 before -1 stops the list.
TEST_F(TableGameRoundTest, TheRoleListTurnsCardsUpUntilAnItemNamesNoSeat) {
    struct Case {
        std::string list;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"3:1,,7:2",
         {"setYouXiRenWuCard(3, 1)", "showCard(3, false)", "setYouXiRenWuCard(7, 2)",
          "showCard(7, false)"}},
        {"5:6", {"setYouXiRenWuCard(5, 6)", "showCard(5, false)"}},
        {"2:0,16:1,4:2", {"setYouXiRenWuCard(2, 0)", "showCard(2, false)"}},
        {"x:1,-1:2", {"setYouXiRenWuCard(0, 1)", "showCard(0, false)"}},
        {"", {}},
    };
    atTable();
    int filterId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        screen->calls.clear();
        deliver({"ShowPlayerShenFenInfo", "36", c.list, "v" + std::to_string(++filterId)});
        EXPECT_EQ(screen->calls, c.calls);
    }
}

}  // namespace
}  // namespace zado::userplayer
