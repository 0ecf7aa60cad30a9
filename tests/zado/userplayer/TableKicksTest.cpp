/*
 * Checks who may ask for a player to leave the table, when, and what the player is told otherwise.
 * Requests come in by three ways: a direct call with a name, events of the kick dialog, and taps
 * on the box that asks for consent to somebody else's request. Each case sets right, ownership and
 * game state first, then compares the prompt and the exact messages sent. The kick flag on the
 * table entity ties the tests together: true means free to kick, false means the cool-down is
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableRequestsFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/util/SaveData.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using Calls = std::vector<std::string>;
using socketdata::SendXmlHelper;

constexpr const char* kNoRight = "带有红钻或房主才能发起踢人投票。";
constexpr const char* kKickCoolDown = "踢人投票功能至少间隔60秒。";
constexpr const char* kNoSuchPlayer = "请选择要玩家，然后才请其离开房间。";
constexpr const char* kChoosePlayer = "请选择玩家！";
// Derived from the engine's own tick constants, so the tests can stop one millisecond before the
// cool-down ends and stay right if its length changes.
constexpr int64_t kKickCoolDownMs = PhaseClocks::kKickTicks * PhaseClocks::kTickMs;

// Seats: the player at 3, "alice" at 5; "watcher" looks on. The owner sits at 5 unless a test
// moves him.
class TableKicksTest : public testsupport::TableRequestsFixture {
protected:
    // The player is the owner when ownerSeat equals ownSeat, and by default he is not. The prompt
    // is cleared last because it is static and would otherwise show the text of an earlier case.
    void atKickTable(bool redDiamond, int ownerSeat = 5, int ownSeat = 3) {
        seatedAt(ownSeat);
        seat(5, 7, "alice");
        engine().userTableEntity().setFangZhu(ownerSeat);
        user->setNeiShiPin(redDiamond ? 1 : 0);
        // One comma-joined string holds the names of all present. "watcher" appears only here and
        // has no seat, which makes him the spectator of the tests.
        util::SaveData::userNameList = "neo,alice,watcher";
        common::PublicCommonUICollection::setPrompt("");
    }
    std::string kick(const std::string& name) {
        return SendXmlHelper::buildClientKickByNameXml("36", "42", name);
    }
    std::size_t dialogCloses() const { return screen->callsOf("removeFZKickDiaUI").size(); }
};

TEST_F(TableKicksTest, KickByNameChecksRightGameCoolDownAndWholeName) {
    struct Case {
        const char* what;
        bool redDiamond;
        int ownerSeat;
        int ownSeat;
        bool running;
        std::string name;
        std::string prompt;
        bool sent;
    };
    // The first two rows set the order: a missing right is reported even during a game, while a
    // player with the right is refused silently. "ali" and "neo,alice" are both substrings of the
    // name list, so only a comparison with whole entries rejects them. In the last row owner and
    // player are both -1, and that match must not make a spectator the owner.
    const std::vector<Case> cases = {
        {"no right, in a game", false, 5, 3, true, "alice", kNoRight, false},
        {"red diamond, in a game", true, 5, 3, true, "alice", "", false},
        {"red diamond, seated name", true, 5, 3, false, "alice", "", true},
        {"red diamond, spectator's name", true, 5, 3, false, "watcher", "", true},
        {"half a name", true, 5, 3, false, "ali", kNoSuchPlayer, false},
        {"two names joined", true, 5, 3, false, "neo,alice", kNoSuchPlayer, false},
        {"empty name", true, 5, 3, false, "", kNoSuchPlayer, false},
        {"name not at the table", true, 5, 3, false, "mallory", kNoSuchPlayer, false},
        {"owner without red diamond", false, 3, 3, false, "alice", "", true},
        {"spectator at a table without owner", false, -1, -1, false, "alice", kNoRight, false},
    };
    for (const Case& c : cases) {
        atKickTable(c.redDiamond, c.ownerSeat, c.ownSeat);
        gameRunning(c.running);
        engine().kickPlayerByUserName(c.name);
        EXPECT_EQ(promptText(), c.prompt) << c.what;
        EXPECT_EQ(sink->sent, c.sent ? Calls{kick(c.name)} : Calls{}) << c.what;
        // A kick that was sent starts the cool-down, which would refuse the kicks of the following
        // rows.
        resetEngine();
    }
}

TEST_F(TableKicksTest, ARedDiamondKicksOncePerCoolDownWhichAKickRequestRestarts) {
    atKickTable(true);
    engine().kickPlayerByUserName("alice");
    engine().kickPlayerByUserName("alice");
    EXPECT_EQ(promptText(), kKickCoolDown);
    EXPECT_EQ(sink->sent.size(), 1u);
    // Timeline, with C as the cool-down: the kick goes out at 0, and somebody's request arrives at
    // C - 1 and starts the wait again. At C the first wait would be over, yet the kick is still
    // refused. Another C - 1 brings the time to exactly C after the request, and the kick is sent.
    loop.advance(kKickCoolDownMs - 1);
    deliver({"ServerRequestKick", "36", "踢出 alice？", "7", "f1"});
    EXPECT_EQ(screen->callsOf("showKickRequestForm"),
              (Calls{"showKickRequestForm(7, 踢出 alice？)"}));
    // The request started the cool-down afresh.
    loop.advance(1);
    common::PublicCommonUICollection::setPrompt("");
    engine().kickPlayerByUserName("alice");
    EXPECT_EQ(promptText(), kKickCoolDown);
    loop.advance(kKickCoolDownMs - 1);
    engine().kickPlayerByUserName("alice");
    EXPECT_EQ(sink->sent.size(), 2u);
}

TEST_F(TableKicksTest, TheOwnerKicksWithoutCoolDown) {
    atKickTable(false, 3);
    engine().kickPlayerByUserName("alice");

    engine().kickPlayerByUserName("watcher");
    EXPECT_EQ(sink->sent, (Calls{kick("alice"), kick("watcher")}));
    // The owner's kicks leave the flag raised, which is why the second one could follow at once.
    EXPECT_TRUE(engine().userTableEntity().getKickFlag());
}

TEST_F(TableKicksTest, MicrophoneCutIsARedDiamondsOncePerTwoTicksWhileTheTableWaits) {
    const std::string cut = SendXmlHelper::buildClientQieMaiXml("36", "42");
    // Neither of the first two attempts sends anything: one lacks the red diamond, the other falls
    // in a running game.
    atKickTable(false);
    screen->dispatchEvent(Events::kMicSwitchConfirmed);
    atKickTable(true);
    gameRunning(true);
    screen->dispatchEvent(Events::kMicSwitchConfirmed);
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_EQ(promptText(), "");
    gameRunning(false);
    screen->dispatchEvent(Events::kMicSwitchConfirmed);
    // Sent straight after an accepted one, so it is refused with the prompt. The two messages
    // expected at the end are the one before it and the one after the wait.
    screen->dispatchEvent(Events::kMicSwitchConfirmed);
    EXPECT_EQ(promptText(), "切麦功能至少间隔2秒钟。");
    loop.advance(PhaseClocks::kQieMaiTicks * PhaseClocks::kTickMs);
    screen->dispatchEvent(Events::kMicSwitchConfirmed);
    EXPECT_EQ(sink->sent, (Calls{cut, cut}));
}

TEST_F(TableKicksTest, KickDialogConfirms) {
    // Who confirms: a red-diamond player, or the owner without red diamond.
    enum class Who { RedDiamond, Owner };
    constexpr std::string_view kOwnerMode = Events::kOwnerKickConfirmed;
    constexpr std::string_view kPropMode = Events::kPropKickConfirmed;
    constexpr std::string_view kVoteMode = Events::kVoteKickConfirmed;
    struct Case {
        std::string_view mode;
        Who who;
        bool running;
        bool coolingDown;
        std::string chosen;
        std::string prompt;
        Calls sent;
        std::size_t closes;
    };
    const std::string feiJiao = SendXmlHelper::buildClientFeiJiaoXml("36", "42", "alice");
    // The three modes differ in what closes the dialog. Owner mode closes it only when the kick is
    // sent. Vote mode also closes it when the cool-down or an unknown name stops the kick, but not
    // when the right or the choice is missing. Prop mode sends a different request and leaves the
    // dialog open even on success.
    const std::vector<Case> cases = {
        {kOwnerMode, Who::RedDiamond, true, false, "alice", "房主才能踢人。", {}, 0},
        {kOwnerMode, Who::Owner, true, false, "alice", "", {}, 0},
        {kOwnerMode, Who::Owner, false, false, "", kChoosePlayer, {}, 0},
        {kOwnerMode, Who::Owner, false, false, "alice", "", {kick("alice")}, 1},
        {kVoteMode, Who::Owner, false, false, "alice", "只有红钻玩家才能发起踢人投票。", {}, 0},
        {kVoteMode, Who::RedDiamond, false, true, "alice", kKickCoolDown, {}, 1},
        {kVoteMode, Who::RedDiamond, false, false, "al", kNoSuchPlayer, {}, 1},
        {kVoteMode, Who::RedDiamond, false, false, "", kChoosePlayer, {}, 0},
        {kVoteMode, Who::RedDiamond, false, false, "alice", "", {kick("alice")}, 1},
        {kPropMode, Who::Owner, true, false, "alice", "", {}, 0},
        {kPropMode, Who::RedDiamond, false, false, "", kChoosePlayer, {}, 0},
        {kPropMode, Who::RedDiamond, false, false, "alice", "", {feiJiao}, 0},
    };
    for (const Case& c : cases) {
        const bool owner = c.who == Who::Owner;
        // The two roles exclude each other here: the owner sits at 3, the player's own seat,
        // without red diamond, while the red-diamond player faces an owner at 5.
        atKickTable(!owner, owner ? 3 : 5);
        gameRunning(c.running);
        // Sets the cool-down state directly, with no earlier kick and no waiting.
        engine().userTableEntity().setKickFlag(!c.coolingDown);
        screen->fzKickSelectName = c.chosen;
        screen->dispatchEvent(c.mode);
        const std::string what = std::string(c.mode) + " " + c.chosen + " " + c.prompt;
        EXPECT_EQ(promptText(), c.prompt) << what;
        EXPECT_EQ(sink->sent, c.sent) << what;
        EXPECT_EQ(dialogCloses(), c.closes) << what;
    }
}

TEST_F(TableKicksTest, KickRequestBoxAnswers) {
    atKickTable(false);
    screen->kickUserId = "7";
    tap(screen->getKickNOAgreeBtn());
    EXPECT_TRUE(sink->sent.empty());
    tap(screen->getKickAgreeBtn());
    screen->kickUserId = "";
    tap(screen->getKickAgreeBtn());
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientAgreeKickXml("36", "42", "7")});
    // Three taps close the box three times, although only one of them sends an answer.
    EXPECT_EQ(screen->callsOf("removeKickRequestForm").size(), 3u);
    // Neither answer touches the player's own cool-down.
    EXPECT_TRUE(engine().userTableEntity().getKickFlag());
}

}  // namespace
}  // namespace zado::userplayer
