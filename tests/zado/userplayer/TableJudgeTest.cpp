/*
 * Feeds judge texts and role counts to the engine as server messages and checks the chat lines,
 * the unread badge, the removed buttons, the counters and the sound cues. Cues run through a queue
 * on the test loop: each one holds the queue for its own gap, so the tests step the loop to just
 * before a gap ends and then over it. Each message carries a filter id, and a repeated id is
 * ignored, which is why the tests number their messages. Role and state are set directly on the
 * table entity, since they decide whether the badge counts.
 */
#include "zado/userplayer/TableJudge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/RecordingSoundPlayer.h"
#include "support/EngineFixture.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::userplayer {
namespace {

using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

class TableJudgeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { sound::NwSoundHelper::setSoundPlayer(&sounds); }

    // Callers must pass an unused filter id, or the text is dropped as a repeat.
    void judge(const std::string& text, const std::string& filterId) {
        deliver({"ServerFaGuanMess", "36", text, filterId});
    }
    // Puts the message name in front of the fields. The caller supplies the table id as the first
    // field and keeps the server's field order.
    void counts(const std::vector<std::string>& fields) {
        std::vector<std::string> items = {"JingShaMinCountMess"};
        items.insert(items.end(), fields.begin(), fields.end());
        deliver(items);
    }

    platform::RecordingSoundPlayer sounds;
};

TEST_F(TableJudgeTest, AJudgeTextIsLoggedTwiceAndItsFirstPhraseDecidesTheCue) {
    struct Case {
        std::string text;
        Names cues;
        bool badge;
        bool buttonsRemoved;
    };
    // The cues listed are those heard at once, before the loop moves. The first row names seats 3
    // and 11 but expects only BeiSha3, because BeiSha11 waits for the gap to end. Where two cues
    // are listed, the second is the background track that starts together with the voice.
    const std::vector<Case> cases = {
        {"3号、11号玩家被击倒了", {"BeiSha3"}, true, false},
        {"卧底和侦探都出来行动吧", {"TianHeiLe", "TianHeiBGSound"}, true, false},
        {"游戏已经开始30秒后进入天黑", {"KaiJu"}, false, false},
        // Both phrases: only the first of the table's order counts.
        {"请开始投票,卧底胜利了", {"KaiShiTouPiao", "TouPiaoBGSound"}, false, false},
        {"2号,5号玩家现在开始辩论", {"PKSound", "PKBGSound"}, false, true},
        {"7号玩家现在开始场外辩论", {"CWPKSound", "PKBGSound"}, false, true},
        {"卧底胜利了", {"ShaShouSheng"}, false, false},
        {"侦探和平民胜利", {"JingSheng"}, false, false},
        {"天亮了", {}, false, false},
        // A knock-out before any other phrase wins, whatever follows it.
        {"玩家被击倒了,请开始投票", {}, true, false},
    };
    atTable();
    // A killer's card, so that the badge can count at all; a spectator's would stay unchanged.
    engine().userTableEntity().setChairCard("1");
    int filterId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        screen->calls.clear();
        // The recorder keeps growing over the rows, so only the part after this mark is compared.
        // Cues that played late, such as BeiSha11 of the first row, lie before the next row's mark
        // and do not disturb it.
        const std::size_t before = sounds.played().size();
        judge(c.text, "j" + std::to_string(++filterId));
        EXPECT_EQ(screen->callsOf(
                      std::vector<std::string_view>{"addFaGuanChatText", "addSystemTeamChatText"}),
                  (Calls{"addFaGuanChatText(【信息】:" + c.text + ")",
                         "addSystemTeamChatText(【信息】:" + c.text + ")"}));
        EXPECT_EQ(Names(sounds.played().begin() + static_cast<std::ptrdiff_t>(before),
                        sounds.played().end()),
                  c.cues);
        EXPECT_EQ(screen->callsOf("addNoReadTeamChatCount").size(), c.badge ? 1U : 0U);
        EXPECT_EQ(screen->callsOf("removeAllRenWuBtn").size(), c.buttonsRemoved ? 1U : 0U);
        // Each cue's gap runs out before the next case.
        loop.advance(10000);
    }
    // The same filter id again acts no more.
    screen->calls.clear();
    // The text differs from the one first sent as j1, so the id alone decides that this is a
    // repeat.
    judge("卧底胜利了", "j1");
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(TableJudgeTest, KnockedOutSeatsAreAnnouncedOneAfterTheOtherWithTheirGap) {
    atTable();
    judge("3号、11号玩家被击倒了", "k1");
    EXPECT_EQ(sounds.played(), Names{"BeiSha3"});
    // A knock-out cue holds the queue for 2000 ms: at 1999 seat 11 is still silent, and one
    // millisecond later it is announced.
    loop.advance(1999);
    EXPECT_EQ(sounds.played(), Names{"BeiSha3"});
    loop.advance(1);
    EXPECT_EQ(sounds.played(), (Names{"BeiSha3", "BeiSha11"}));
    // A spectator has no team, so his badge stays.
    EXPECT_TRUE(screen->callsOf("addNoReadTeamChatCount").empty());
}

TEST_F(TableJudgeTest, CuesOfSeveralMessagesQueueBehindTheRunningGap) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    atTable();
    // This cue's gap is 1800 ms. The vote message arrives at once but its cue has to wait, so the
    // queue is shared between messages and not kept per message.
    judge("7号玩家现在开始场外辩论", "c1");
    judge("请开始投票", "c2");
    EXPECT_EQ(sounds.played(), Names{"CWPKSound"});
    loop.advance(1799);
    EXPECT_EQ(sounds.played(), Names{"CWPKSound"});
    loop.advance(1);
    // The voice table starts no background track.
    EXPECT_EQ(sounds.played(), (Names{"CWPKSound", "KaiShiTouPiao"}));
}

TEST_F(TableJudgeTest, OnlyAKillerOrDetectiveInPlayCountsTheUnreadBadge) {
    struct Case {
        std::string card;
        int siWang;
        bool badge;
    };
    // Cards 1 and 2 count while siWang is 0. The third row keeps card 2 but sets siWang to 1, and
    // the badge stays, so the card alone is not enough.
    const std::vector<Case> cases = {
        {"1", 0, true}, {"2", 0, true}, {"2", 1, false}, {"0", 0, false}, {"-1", 0, false}};
    atTable();
    int filterId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card + "/" + std::to_string(c.siWang));
        engine().userTableEntity().setChairCard(c.card);
        engine().userTableEntity().setSiWang(c.siWang);
        screen->calls.clear();
        // The text is the same in every row, so the fresh filter id is what lets it through.
        judge("卧底和侦探都出来行动吧", "b" + std::to_string(++filterId));
        EXPECT_EQ(screen->callsOf("addNoReadTeamChatCount").size(), c.badge ? 1U : 0U);
    }
}

TEST_F(TableJudgeTest, RoleCountersFollowTheTableVersionAndTheCountLineItsCounts) {
    // Registers table 120 as a family table with version "4.0"; the row for 120 relies on it to
    // get the longest set of counters.
    util::ZadoTextGameConst::setFamilyTableText(120, 5, "家族", "4.0");
    struct Case {
        std::string tableId;
        std::string detectives;
        std::string killers;
        std::string announce;
        Calls setters;
        Calls judgeLog;
    };
    const Calls common = {"clearSFNumText()", "setJingChaNumText(D)", "setShaShouNumText(K)",
                          "setPingMinNumText(8)"};
    // Replaces the D and K placeholders at positions 1 and 2 of the common list and appends the
    // extra setters. Reordering the common list would break these fixed positions.
    const auto with = [&common](const std::string& d, const std::string& k, Calls more) {
        Calls calls = common;
        calls[1] = "setJingChaNumText(" + d + ")";
        calls[2] = "setShaShouNumText(" + k + ")";
        calls.insert(calls.end(), more.begin(), more.end());
        return calls;
    };
    // The common counters appear on each table, and the table id picks the extras: 89, 38 and 120
    // each get their own set, 36 gets none. The count line leaves out a side whose count is 0, so
    // 0 and 3 name only the killers. A count of "x" is still shown in its counter but gives no
    // line, and "false" suppresses the line altogether.
    const std::vector<Case> cases = {
        {"89",
         "0",
         "3",
         "true",
         with("0", "3", {"setTSNumText(a)", "setEMNumText(e)"}),
         {"addFaGuanChatText(当前场上有3名卧底)"}},
        {"38",
         "2",
         "0",
         "true",
         with("2", "0", {"setYNumText(1)", "setJJNumText(1)"}),
         {"addFaGuanChatText(信息:当前场上有2名侦探)"}},
        {"120",
         "2",
         "3",
         "true",
         with("2", "3",
              {"setYNumText(1)", "setJJNumText(1)", "setSLLRNumText(o)", "setHHDNumText(b)"}),
         {"addFaGuanChatText(信息:当前场上有2名侦探,3名卧底)"}},
        {"36", "2", "3", "false", with("2", "3", {}), {}},
        {"36", "x", "0", "true", with("x", "0", {}), {}},
    };
    int filterId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableId + " " + c.detectives + "/" + c.killers);
        // Enters the row's table first, so that the message names the table being played.
        engine().startGame(c.tableId, "房间", user, zado::util::TableVariant::current());
        screen->calls.clear();
        // The letters o, b, a and e at the end are distinct on purpose: they show which field
        // feeds which setter, for example o for SLLR and a for TS. A swap of two fields would show
        // up at once.
        counts({c.tableId, c.detectives, c.killers, "8", "1", "1", c.announce,
                "n" + std::to_string(++filterId), "o", "b", "a", "e"});
        EXPECT_EQ(screen->callsOf(std::vector<std::string_view>{
                      "clearSFNumText", "setJingChaNumText", "setShaShouNumText",
                      "setPingMinNumText", "setYNumText", "setJJNumText", "setSLLRNumText",
                      "setHHDNumText", "setTSNumText", "setEMNumText"}),
                  c.setters);
        EXPECT_EQ(screen->callsOf("addFaGuanChatText"), c.judgeLog);
    }
}

TEST_F(TableJudgeTest, HostileJudgeFieldsAreShownAsTextAndPlayNothingStrange) {
    atTable();
    // A missing text, and a knock-out naming no seat number.
    deliver({"ServerFaGuanMess", "36"});
    EXPECT_TRUE(screen->callsOf("addFaGuanChatText").empty());
    judge("<b>、、x玩家被击倒了", "h1");
    // The text reaches the screen call unchanged, markup included.
    EXPECT_EQ(screen->callsOf("addFaGuanChatText"),
              Calls{"addFaGuanChatText(【信息】:<b>、、x玩家被击倒了)"});
    // Each of the three pieces gives a name that is no cue: silent, but each costs its gap.
    judge("游戏已经开始30秒后进入天黑", "h2");
    // The part before the phrase splits at the separators into three pieces, each costing 2000 ms.
    // The opening cue of the next message therefore waits 3 x 2000 = 6000 ms: nothing at 5999,
    // KaiJu one millisecond later.
    loop.advance(5999);
    EXPECT_TRUE(sounds.played().empty());
    loop.advance(1);
    EXPECT_EQ(sounds.played(), Names{"KaiJu"});
}

}  // namespace
}  // namespace zado::userplayer
