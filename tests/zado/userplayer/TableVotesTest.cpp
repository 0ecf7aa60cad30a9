/*
 * Delivers the server's messages for voting, debating, free speech and game phases, and checks the
 * countdown, the chat gate, the phase number and the buttons that follow. The debate messages
 * leave a list of seats in the table, which the next vote takes up and clears. All clocks run on
 * the fixture's loop, so a test moves time on by hand. The variant given on entering, voice or
 * text, decides the length of a vote.
 */
#include "zado/userplayer/TableVotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTurnsFixture.h"

namespace zado::userplayer {
namespace {

using TableVotesTest = testsupport::TableTurnsFixture;

// The debaters' seats limit one vote only. The first sync passes "3,7" to the vote buttons and
// uses the list up, so the second passes an empty one.
TEST_F(TableVotesTest, AVoteSyncGivesALivingDealtPlayerTheVoteAmongTheDebatersOnce) {
    enterTable("yuyin");
    playAs(5, "0");
    deliver({"ServerPKChairId", "36", "3,7", "p1"});
    EXPECT_EQ(screen->calls, Calls{"hidePkMC(3,7)"});
    screen->calls.clear();
    // The exact list also proves that no call removes the role buttons, which the free speech
    // message does remove.
    deliver(sync("ServerTouPiaoTimeSync", {"v1"}));
    EXPECT_EQ(screen->calls, (Calls{"setTime(60, 0)", "showTime()", "removeAllLaba()",
                                    "showBtnByChairId(tp, 5, 3,7)"}))
        << "the night's buttons stay";
    EXPECT_EQ(tokens().getTouPiaoSyncId(), "t5");
    EXPECT_EQ(afterOneTick(), "setTime(60, 1)");

    screen->calls.clear();
    deliver(sync("ServerTouPiaoTimeSync", {"v2"}));
    EXPECT_EQ(screen->callsOf("showBtnByChairId"), Calls{"showBtnByChairId(tp, 5, )"});
}

// A vote needs a chair, a dealt card and a player not yet out. Each case breaks one of these: he
// still sees the countdown, but gets neither buttons nor a token, and the seat list is not used
// up.
TEST_F(TableVotesTest, WhoIsOutOrUndealtGetsTheClockAloneAndLeavesTheDebaters) {
    struct Case {
        const char* what;
        int chairId;
        std::string card;
        int siWang;
    };
    const std::vector<Case> cases = {
        {"a dead player", 5, "1", 1},
        {"an undealt player", 5, "-1", 0},
        {"a spectator", -1, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetEngine();
        enterTable("text");
        playAs(5, c.card, c.siWang);
        // Set after playAs, which is given chair 5 in each case, so that the spectator ends up
        // with no chair.
        table().setChairId(c.chairId);
        table().setPkPlayerChairId("3,7");
        deliver(sync("ServerTouPiaoTimeSync", {"v1"}));
        EXPECT_EQ(screen->calls, (Calls{"setTime(30, 0)", "showTime()", "removeAllLaba()"}));
        EXPECT_FALSE(tokens().getTouPiaoSyncId().has_value());
        EXPECT_EQ(table().getPkPlayerChairId(), "3,7");
        EXPECT_EQ(afterOneTick(), "setTime(30, 1)") << "the text variant votes for 30 ticks";
    }
}

// Seats run from 0 to 15. In "2,16,5" the 16 ends the list and the 5 behind it is lost, while a
// leading -1 leaves nothing. An entry that is no number does not end the list and is passed on as
// written.
TEST_F(TableVotesTest, DebateListsStopAtTheFirstEntryThatIsNoSeat) {
    struct Case {
        std::string list;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"3,7", "3,7"}, {"", ""}, {"2,16,5", "2"}, {"-1,4", ""}, {"x,15", "x,15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(TableVotes::debateSeats(c.list), c.kept);
        enterTable("text");
        deliver({"ServerPkInfo", "36", c.list, "k1"});
        deliver({"ServerPKChairId", "36", c.list, "k2"});
        EXPECT_EQ(screen->calls, (Calls{"showPkMC(" + c.kept + ")", "hidePkMC(" + c.kept + ")"}));
        EXPECT_EQ(table().getPkPlayerChairId(), c.kept);
    }
}

// The gate is closed first so that its opening shows. The phase becomes 1, the speaker is taken
// from the message and the clock runs 120 ticks.
TEST_F(TableVotesTest, FreeSpeechOpensPublicChatForTwoMinutes) {
    enterTable("text");
    table().setPublicChatFlag(false);
    deliver({"ServerBaiTianGongGongFaYan", "36", "9", "g1"});
    EXPECT_TRUE(table().getPublicChatFlag());
    EXPECT_EQ(table().getTianFlag(), 1);
    EXPECT_EQ(table().getSayUserId(), 9);
    EXPECT_EQ(screen->calls, (Calls{"removeAllRenWuBtn()", "setTime(120, 0)", "showTime()",
                                    "addFaGuanChatText(信息:现在是玩家自由发言时间，时间2分钟!)"}));
    // The text tables play their tracks from the start, so the cue comes with its own.
    EXPECT_EQ(cuesPlayed(), (Calls{"ZiYouFaYan", "ZiYouFaYanBGSound"}));
    EXPECT_EQ(afterOneTick(), "setTime(120, 1)");
}

// The two notices read their flag from opposite sides. The first acts only on an exact "false", so
// an empty flag leaves phase and gate alone; the second treats anything but an exact "true" as
// false, so "TRUE" gives phase 4.
TEST_F(TableVotesTest, TheDebateNoticesSetThePhaseAndTheGateByTheirFlag) {
    struct Case {
        std::string kind;
        std::string flag;
        int phase;
        bool gate;
    };
    // Before each notice: phase 1 and the gate as the opposite of what "false" would leave.
    const std::vector<Case> cases = {
        {"ServerNoPkUserNoFaYan", "false", 3, false}, {"ServerNoPkUserNoFaYan", "true", 1, true},
        {"ServerNoPkUserNoFaYan", "", 1, true},       {"ServerChangWaiFaYan", "true", 1, true},
        {"ServerChangWaiFaYan", "false", 4, false},   {"ServerChangWaiFaYan", "TRUE", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.flag);
        enterTable("text");
        table().setTianFlag(1);
        // The first notice starts with an open gate to show that "false" closes it, the second
        // with a closed one to show that "true" opens it.
        table().setPublicChatFlag(c.kind == "ServerNoPkUserNoFaYan");
        deliver({c.kind, "36", c.flag, "d1"});
        EXPECT_EQ(table().getTianFlag(), c.phase);
        EXPECT_EQ(table().getPublicChatFlag(), c.gate);
        EXPECT_EQ(screen->calls, (Calls{"setTime(30, 0)", "showTime()"}));
        EXPECT_EQ(afterOneTick(), "setTime(30, 1)");
    }
}

// The second notice arrives at tick 20 and starts the 30 ticks again. If the first clock ran on,
// it would take the countdown off 10 ticks later, well inside the 29 checked here. The removal
// must come once, on the thirtieth tick.
TEST_F(TableVotesTest, TheDebateClockStartedTwiceRestartsAndTakesTheCountdownOffAtItsEnd) {
    enterTable("text");
    deliver({"ServerNoPkUserNoFaYan", "36", "true", "d1"});
    loop.advance(20 * PhaseClocks::kTickMs);
    deliver({"ServerChangWaiFaYan", "36", "true", "d2"});
    screen->calls.clear();
    loop.advance(29 * PhaseClocks::kTickMs);
    EXPECT_TRUE(screen->callsOf("removeTime").empty());
    EXPECT_EQ(screen->callsOf("setTime").back(), "setTime(30, 29)");
    loop.advance(PhaseClocks::kTickMs);
    EXPECT_EQ(screen->callsOf("removeTime"), Calls{"removeTime()"});
}

// Phase and gate read the field differently. "3x" gives phase 3 by its leading digit, but the gate
// closes only for the exact texts "2", "3" and "4", so it stays open. Text without a leading
// number gives phase 0.
TEST_F(TableVotesTest, TheServersPhaseIsTakenAsANumberAndClosesTheGateForTheQuietPhases) {
    struct Case {
        std::string phase;
        int flag;
        bool gate;
    };
    const std::vector<Case> cases = {
        {"1", 1, true}, {"2", 2, false}, {"3", 3, false},  {"4", 4, false},
        {"0", 0, true}, {"", 0, true},   {"abc", 0, true}, {"3x", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        enterTable("text");
        table().setPublicChatFlag(true);
        deliver({"BackWanJiaGameState", "36", c.phase, "w1"});
        EXPECT_EQ(table().getTianFlag(), c.flag);
        EXPECT_EQ(table().getPublicChatFlag(), c.gate);
    }
    // No phase opens a closed gate.
    table().setPublicChatFlag(false);
    deliver({"BackWanJiaGameState", "36", "1", "w2"});
    EXPECT_FALSE(table().getPublicChatFlag());
}

}  // namespace
}  // namespace zado::userplayer
