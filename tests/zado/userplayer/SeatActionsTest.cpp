/*
 * Drives a seat's role and vote buttons through the screen's events and compares the messages sent
 * and the calls made on the screen with exact lists. inGame enters the table, seats the player and
 * then sets a different token per action, so a mixed-up token shows up as a wrong message. choose
 * hands the picked seat over through the screen, not through the event, so it has to be set before
 * the dispatch.
 */
#include "zado/userplayer/SeatActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTurnsFixture.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using socketdata::SendXmlHelper;

class SeatActionsTest : public testsupport::TableTurnsFixture {
protected:
    // The player at seat 3 of a running game, with a token for each action.
    void inGame() {
        enterTable("text");
        playAs(3, "1");
        tokens().setZevEduSyncId("zevEdu");
        tokens().setYanRenSyncId("yanRen");
        tokens().setZhaZhenSyncId("zhaZhen");
        tokens().setJuJiSyncId("juJi");
        tokens().setTouPiaoSyncId("touPiao");
        tokens().setBaoFeiSyncId("baoFei");
    }
    // Taps the seat's button of that event; gives what was sent.
    Calls choose(std::string_view event, int chairId) {
        // Both records pile up across taps; without clearing them, the second role in a loop would
        // be compared with two messages.
        sink->sent.clear();
        screen->calls.clear();
        screen->clickRenWuChairId = chairId;
        screen->dispatchEvent(event);
        return sink->sent;
    }
};

TEST_F(SeatActionsTest, EachRoleButtonSendsItsActionWithTheChosenSeatAndItsToken) {
    struct Case {
        std::string_view event;
        std::string sent;
    };
    // The second value is the player's own seat and the fourth the picked one: playAs(3) and a tap
    // on seat 6 give "3" and "6".
    const std::vector<Case> cases = {
        {Events::kZadoTapped,
         SendXmlHelper::buildClientZevEduPiaoXml("36", "3", "42", "6", "zevEdu")},
        {Events::kCheckTapped,
         SendXmlHelper::buildClientYanRenPiaoXml("36", "3", "42", "6", "yanRen")},
        {Events::kBombTapped,
         SendXmlHelper::buildClientZhaZhenPiaoXml("36", "3", "42", "6", "zhaZhen")},
        {Events::kSnipeTapped, SendXmlHelper::buildClientJuJiPiaoXml("36", "3", "42", "6", "juJi")},
        {Events::kVoteTapped,
         SendXmlHelper::buildClientTouPiaoXml("36", "3", "42", "6", "touPiao")},
    };
    inGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(choose(c.event, 6), Calls{c.sent});
        EXPECT_EQ(screen->calls, Calls{"setAllClickFlgFalse()"});
    }
    // The killer's own seat is a choice like any other.
    EXPECT_EQ(choose(Events::kZadoTapped, 3),
              Calls{SendXmlHelper::buildClientZevEduPiaoXml("36", "3", "42", "3", "zevEdu")});
}

TEST_F(SeatActionsTest, AnEmptySeatIsRefusedAndNoSeatSendsNothingButTheFlagsAlwaysClear) {
    inGame();
    EXPECT_TRUE(choose(Events::kVoteTapped, 12).empty());
    EXPECT_EQ(promptText(), "该座位无人，请选择玩家！");
    EXPECT_EQ(screen->calls, Calls{"setAllClickFlgFalse()"});

    // Without this reset the text of the first refusal would still stand and fail the check that
    // -1 ends without a prompt.
    prompt->setMessage("");
    EXPECT_TRUE(choose(Events::kCheckTapped, -1).empty());
    EXPECT_EQ(promptText(), "");
    EXPECT_EQ(screen->calls, Calls{"setAllClickFlgFalse()"});
    // A seat the table does not have holds nobody.
    EXPECT_TRUE(choose(Events::kSnipeTapped, 40).empty());
    EXPECT_EQ(promptText(), "该座位无人，请选择玩家！");
}

TEST_F(SeatActionsTest, UntilTheServerAnswersEveryTapSendsAgainAndAMissingTokenIsNull) {
    enterTable("text");
    // No token is set here, so the vote carries the word "null" instead. The equal second message
    // shows that the first tap neither blocks nor changes the next.
    playAs(3, "0");
    const std::string vote = SendXmlHelper::buildClientTouPiaoXml("36", "3", "42", "5", "null");
    EXPECT_EQ(choose(Events::kVoteTapped, 5), Calls{vote});
    EXPECT_EQ(choose(Events::kVoteTapped, 5), Calls{vote});
}

TEST_F(SeatActionsTest, SelfExposureClearsTheFlagsAndSendsItsToken) {
    inGame();
    // The picked seat 5 must not matter: the message carries the own seat 3 and no target.
    screen->clickRenWuChairId = 5;
    screen->dispatchEvent(Events::kSelfExposureTapped);
    EXPECT_EQ(screen->calls, Calls{"setAllClickFlgFalse()"});
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientBaoFeiXml("36", "3", "42", "baoFei")});
}

}  // namespace
}  // namespace zado::userplayer
