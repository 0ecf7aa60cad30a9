/*
 * Plays the night phase through server messages and checks what each role gets from it: its sync
 * token, its buttons, the clock, the voice cue, the hints of its team and the result of a check.
 * The usual path is to enter a table, take a seat with a card, deliver one message, and compare
 * the recorded screen calls and the stored tokens. Chair ids count from 0 inside the messages,
 * while the lines shown to players count from 1. What a player receives depends on his card, on
 * having a chair and on whether he is still in the game.
 */
#include "zado/userplayer/TableNight.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TableTurnsFixture.h"

namespace zado::userplayer {
namespace {

using entity::GameSyncEntity;

class TableNightTest : public testsupport::TableTurnsFixture {
protected:
    // The night tokens, in the order zado, check, injection, snipe.
    std::vector<GameSyncEntity::Token> nightTokens() {
        // The kept lists of the night cases follow this same order, so a change here has to be
        // made there too.
        return {tokens().getZevEduSyncId(), tokens().getYanRenSyncId(), tokens().getZhaZhenSyncId(),
                tokens().getJuJiSyncId()};
    }
};

TEST_F(TableNightTest, ANightGivesALivingRoleHolderHisSeatsTokenAndButtons) {
    struct Case {
        const char* what;
        std::string card;
        int chairId;
        int siWang;
        std::string sniperFlag;
        std::vector<GameSyncEntity::Token> kept;
        Calls buttons;
    };
    const std::optional<std::string> none;
    // The token kept is that of the player's own chair: chair 4 gets t4, chair 15 gets t15. A
    // sniper keeps his token on either kind of night, but the flag "0" shows his button and "1"
    // does not. A role without a night action, a player who is out and a spectator get neither.
    const std::vector<Case> cases = {
        {"killer", "1", 3, 0, "1", {"t3", none, none, none}, {"showBtnByChairId(sr, 3, )"}},
        {"detective at seat 5",
         "2",
         4,
         0,
         "1",
         {none, "t4", none, none},
         {"showBtnByChairId(yr, 4, )"}},
        {"doctor", "3", 0, 0, "1", {none, none, "t0", none}, {"showBtnByChairId(jr, 0, )"}},
        {"sniper on a night to shoot",
         "4",
         15,
         0,
         "0",
         {none, none, none, "t15"},
         {"showBtnByChairId(jj, 15, )"}},
        {"sniper on a night without", "4", 15, 0, "1", {none, none, none, "t15"}, {}},
        {"civilian", "0", 3, 0, "0", {none, none, none, none}, {}},
        {"a text role", "6", 3, 0, "0", {none, none, none, none}, {}},
        {"killer out", "1", 3, 1, "0", {none, none, none, none}, {}},
        {"spectator", "1", -1, 0, "0", {none, none, none, none}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A token left over from the previous row would make a row pass or fail wrongly, so each
        // starts with a new engine.
        resetEngine();
        enterTable("text");
        // The spectator is first given a card on chair 0 and then loses the chair. He still holds
        // a killer's card, so it is the missing chair that denies him token and button.
        playAs(c.chairId == -1 ? 0 : c.chairId, c.card, c.siWang);
        table().setChairId(c.chairId);
        deliver(sync("ServerHeiTianSync", {c.sniperFlag, "n1"}));
        EXPECT_EQ(table().getTianFlag(), 0);
        EXPECT_EQ(nightTokens(), c.kept);
        EXPECT_EQ(screen->callsOf(Names{"showTime", "removeAllLaba", "removeAllRenWuBtn"}),
                  (Calls{"showTime()", "removeAllLaba()", "removeAllRenWuBtn()"}));
        EXPECT_EQ(screen->callsOf("showBtnByChairId"), c.buttons);
        EXPECT_EQ(afterOneTick(), "setTime(60, 1)");
    }
}

TEST_F(TableNightTest, TheButtonsGoToTheSeatHoldingThePlayerAndARepeatedNightDoesNothing) {
    enterTable("text");
    playAs(2, "2");
    // The seat the server gave and the seat holding the player disagree.
    seat(2, 100);
    seat(9, 42);
    deliver(sync("ServerHeiTianSync", {"0", "n1"}));
    EXPECT_EQ(tokens().getYanRenSyncId(), "t2");
    EXPECT_EQ(screen->callsOf("showBtnByChairId"), Calls{"showBtnByChairId(yr, 9, )"});

    // Lets the 60 ticks run out first. A clock started again by the repeated message would then
    // show a new time at the next tick.
    loop.advance(60 * PhaseClocks::kTickMs);
    screen->calls.clear();
    deliver(sync("ServerHeiTianSync", {"0", "n1"}));
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_EQ(afterOneTick(), "") << "the clock did not start again";
}

TEST_F(TableNightTest, OnlyTheVoiceNightPlaysItsCueHalfway) {
    struct Case {
        std::string variant;
        std::vector<std::string> message;
        Calls cues;
    };
    // The last row is a vote on the voice table: its silence shows that the cue belongs to the
    // night and not to each voice clock.
    const std::vector<Case> cases = {
        {"yuyin", sync("ServerHeiTianSync", {"0", "n1"}), {"XunMengChaRen"}},
        {"text", sync("ServerHeiTianSync", {"0", "n1"}), {}},
        {"yuyin", sync("ServerTouPiaoTimeSync", {"v1"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant + " " + c.message.front());
        resetEngine();
        enterTable(c.variant);
        deliver(c.message);
        // Half of the night's 60 ticks.
        loop.advance(30 * PhaseClocks::kTickMs);
        EXPECT_EQ(cuesPlayed(), c.cues);
    }
}

TEST_F(TableNightTest, TeamHintsReachTheirTeamAndCountUnreadOnlyFromAMate) {
    struct Case {
        const char* what;
        std::string kind;
        std::string card;
        int siWang;
        std::string suggester;
        std::string line;
        int counted;
    };
    const std::string zado = "【团队】3号玩家建议攻击6号";
    const std::string check = "【团队】3号玩家建议查6号";
    // The player sits on chair 4, so suggester "2" is a mate and "4" is himself; they are shown as
    // players 3 and 5, and target "5" as player 6. A player who is out still reads his team's
    // hints but gets no unread count. A hint for the other team shows nothing at all.
    const std::vector<Case> cases = {
        {"a mate's zado hint", "ServerZevEduPiao", "1", 0, "2", zado, 1},
        {"the own zado hint", "ServerZevEduPiao", "1", 0, "4", "【团队】5号玩家建议攻击6号", 0},
        {"a hint to a killer out", "ServerZevEduPiao", "1", 1, "2", zado, 0},
        {"a mate's check hint", "ServerYanRenPiao", "2", 0, "2", check, 1},
        {"a zado hint to a detective", "ServerZevEduPiao", "2", 0, "2", "", 0},
        {"a check hint to a civilian", "ServerYanRenPiao", "0", 0, "2", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable("text");
        playAs(4, c.card, c.siWang);
        deliver({c.kind, "36", c.suggester, "5", "h1"});
        EXPECT_EQ(screen->callsOf("addChaShaTeamChatText"),
                  c.line.empty() ? Calls{} : Calls{"addChaShaTeamChatText(" + c.line + ")"});
        EXPECT_EQ(screen->callsOf("addChatText"),
                  c.line.empty() ? Calls{}
                                 : Calls{"addChatText(<p><font size=\"+1\" color=\"#05cd2a\">" +
                                         c.line + "</font></p>)"});
        EXPECT_EQ(screen->callsOf("addNoReadTeamChatCount").size(),
                  static_cast<std::size_t>(c.counted));
    }
}

TEST_F(TableNightTest, TheCheckResultTellsOnlyTheDetectivesAndNamesTheSpecialRolesAlike) {
    struct Case {
        std::string ownCard;
        std::string checked;
        std::string word;  // empty: nothing shown
    };
    // Only the first column's "2" is told anything. Cards 3 and 4 share one word, so the detective
    // learns that the role is special but not which one; 7 reads as a civilian.
    const std::vector<Case> cases = {
        {"2", "0", "平民"},     {"2", "1", "卧底"},     {"2", "2", "侦探"},
        {"2", "3", "特殊身份"}, {"2", "4", "特殊身份"}, {"2", "7", "平民"},
        {"2", "", "平民"},      {"1", "1", ""},         {"0", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownCard + " sees " + c.checked);
        enterTable("text");
        playAs(1, c.ownCard);
        deliver({"ServerChaRenChairCard", "36", "6", c.checked, "c1"});
        const std::string line = "【信息】:7号玩家身份是" + c.word;
        const Calls shown{"addNoReadTeamChatCount()", "addSystemTeamChatText(" + line + ")",
                          "addFaGuanChatText(" + line + ")"};
        // Compares the full record, so the order of the three calls matters and a player without
        // the detective's card must cause no call whatsoever.
        EXPECT_EQ(screen->calls, c.word.empty() ? Calls{} : shown);
    }
}

TEST_F(TableNightTest, TheSelfExposureTokenIsKeptOnlyWhenItIsTheOwn) {
    enterTable("text");
    // The third field is the user the token is meant for. User 7 is somebody else, so nothing is
    // stored; 42 is the player.
    deliver({"ServerBaoFeiSyncId", "36", "7", "b7", "b1"});
    EXPECT_FALSE(tokens().getBaoFeiSyncId().has_value());
    deliver({"ServerBaoFeiSyncId", "36", "42", "b42", "b2"});
    EXPECT_EQ(tokens().getBaoFeiSyncId(), "b42");
}

TEST_F(TableNightTest, NightFallsOnlyForSeatedPlayersStillInTheGame) {
    struct Case {
        const char* what;
        std::string state;
        bool seated;
        int siWang;
        Calls background;
    };
    // Day is shown to everybody, even to one who has no seat and is out. Night needs both a seat
    // and siWang 0, and a state that is neither leaves the background alone.
    const std::vector<Case> cases = {
        {"day", "baitian", false, 1, {"setGameRoomBG(0)"}},
        {"night, in play", "heitian", true, 0, {"setGameRoomBG(1)"}},
        {"night, out", "heitian", true, 1, {}},
        {"night, spectator", "heitian", false, 0, {}},
        {"anything else", "dusk", true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable("text");
        if (c.seated) {
            playAs(3, "0", c.siWang);
        }
        // Needed for the rows without a seat, which skip playAs and would otherwise not get their
        // siWang.
        table().setSiWang(c.siWang);
        deliver({"ServerGameState", "36", c.state, "g1"});
        EXPECT_EQ(screen->calls, c.background);
    }
}

TEST_F(TableNightTest, InjectionMarksAreRedrawnFromTheListSkippingWhatIsNoSeat) {
    struct Case {
        std::string list;
        Calls marks;
    };
    // Pieces that are blank or outside the chairs, such as 99 and -1, are skipped while the rest
    // of the list still counts. A piece that is no number reads as 0 and marks chair 0.
    const std::vector<Case> cases = {
        {"", {}},
        {"2,5,", {"showKongZhenPicByChairId(2)", "showKongZhenPicByChairId(5)"}},
        {"1,,99,-1,15", {"showKongZhenPicByChairId(1)", "showKongZhenPicByChairId(15)"}},
        {"x", {"showKongZhenPicByChairId(0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        enterTable("text");
        deliver({"InjectInfo", "36", c.list, "i1"});
        // The old marks are removed first in each case, so a list without seats clears the table.
        Calls expected{"removeAllKongZhenPic()"};
        expected.insert(expected.end(), c.marks.begin(), c.marks.end());
        EXPECT_EQ(screen->calls, expected);
    }
}

}  // namespace
}  // namespace zado::userplayer
