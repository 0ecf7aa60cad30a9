/*
 * Runs the table's countdowns and cool-downs on a manual clock, so that every tick falls on an
 * exact millisecond. Countdowns draw on one shared display through setTime and take it off with
 * removeTime, while cool-downs only give a permission flag of the table back. The table, the
 * variant and the screen are members that a test changes before it starts a clock, and advancing
 * the loop then makes the ticks happen. Expected displays are built as lists of calls and compared
 * in order.
 */
#include "zado/userplayer/PhaseClocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingTableScreen.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {
namespace {

// One countdown second.
constexpr int64_t kTick = 950;

class PhaseClocksTest : public ::testing::Test {
protected:
    // The loop is made current for the length of one test and withdrawn at its end, so no pointer
    // to a destroyed loop stays behind.
    PhaseClocksTest() { platform::EventLoop::setCurrent(&loop); }
    ~PhaseClocksTest() override { platform::EventLoop::setCurrent(nullptr); }

    // The countdown's calls, its display and its taking off, in order.
    std::vector<std::string> countdown() const {
        return screen->callsOf({"setTime", "removeTime", "showTime"});
    }
    // Both ends are included: ticksShown(30, 0, 2) gives setTime(30, 0), setTime(30, 1) and
    // setTime(30, 2).
    static std::vector<std::string> ticksShown(int total, int first, int last) {
        std::vector<std::string> shown;
        for (int tick = first; tick <= last; ++tick) {
            shown.push_back("setTime(" + std::to_string(total) + ", " + std::to_string(tick) + ")");
        }
        return shown;
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    entity::UserTableEntity table;
    std::shared_ptr<testsupport::RecordingTableScreen> screen =
        std::make_shared<testsupport::RecordingTableScreen>();
    int ownSpeechEnds = 0;
    int nightCues = 0;
    // The tests assign to this member after the clocks are built and expect the clocks to follow,
    // so it has to be the object handed to them and must outlive them.
    util::TableVariant::Traits variant = util::TableVariant::of("text");
    PhaseClocks clocks{
        table,
        variant,
        screen,
        {.endOwnSpeech = [this] { ++ownSpeechEnds; }, .queueNightCue = [this] { ++nightCues; }},
        loop};
};

struct CountdownCase {
    const char* name;
    std::function<void(PhaseClocks&)> start;
    int ticks;
    // The ticks that the countdown shows, from the first.
    int shownTicks;
};

TEST_F(PhaseClocksTest, ACountdownOfNTicksLastsNTimes950MsAndTakesTheCountdownOffAtItsEnd) {
    const std::vector<CountdownCase> cases = {
        {"speech in a game", [](PhaseClocks& c) { c.startSayTimerHandler(); }, 80, 80},
        {"free speech", [](PhaseClocks& c) { c.startSayTimerHandler(120); }, 120, 120},
        {"last words, text", [](PhaseClocks& c) { c.startYiYanTimerHandler(); }, 30, 30},
        {"debate", [](PhaseClocks& c) { c.startPKTimerHandler(); }, 30, 30},
        // A full-length night shows 00:59 to 00:01; its 60th tick shows nothing.
        {"night",
         [](PhaseClocks& c) {
             c.setPlayXunMen(true);
             c.setToupiaoRepeat(60);
             c.startTouPiaoTimer(60);
         },
         60, 59},
        // A text variant's vote shows its last tick as 00:00.
        {"text vote",
         [](PhaseClocks& c) {
             c.setToupiaoRepeat(30);
             c.startTouPiaoTimer(30);
         },
         30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A running game makes the speech clock keep the length it is given; without one the table
        // id would decide.
        table.setGameStart(1);
        screen->calls.clear();
        c.start(clocks);
        // One millisecond before the end the last tick is still due. For the speech of 80 ticks
        // that is 75999 ms, with 79 ticks shown; for the night it is 56999 ms, with 59.
        loop.advance(c.ticks * kTick - 1);
        // The whole length shows as the clock starts, before its first tick.
        EXPECT_EQ(countdown(), ticksShown(c.ticks, 0, std::min(c.shownTicks, c.ticks - 1)));
        loop.advance(1);
        // The final tick of most clocks is drawn and then removed at once: setTime(80, 80),
        // removeTime(). The night stops drawing at 59 and its 60th tick only removes.
        auto ended = ticksShown(c.ticks, 0, c.shownTicks);
        ended.push_back("removeTime()");
        EXPECT_EQ(countdown(), ended);
        // Ten further ticks show that a finished clock neither draws nor removes again.
        loop.advance(10 * kTick);
        EXPECT_EQ(countdown(), ended);
    }
}

TEST_F(PhaseClocksTest, AMicrophoneTurnWhileNoGameRunsLastsAsLongAsTheTableKindAllows) {
    struct Case {
        int tableId;
        int gameStart;
        int passed;
        int ticks;
    };
    // While no game runs the passed length is ignored: tables 50 to 61 get 60 ticks, 62 to 66 get
    // 300, and the ids outside get 30. Table 60 asked for 120 thus counts 60. The pairs 49 and 50,
    // 61 and 62, 66 and 67 pin the borders, and the last two cases show the passed length winning
    // in a running game.
    const std::vector<Case> cases = {
        {50, 0, 80, 60},  {59, 0, 80, 60},  {60, 0, 120, 60}, {61, 0, 80, 60},
        {62, 0, 80, 300}, {65, 0, 80, 300}, {66, 0, 80, 300}, {7, 0, 80, 30},
        {49, 0, 120, 30}, {67, 0, 80, 30},  {62, 1, 80, 80},  {7, 1, 120, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("table " + std::to_string(c.tableId) + ", game " +
                     std::to_string(c.gameStart) + ", passed " + std::to_string(c.passed));
        table.setTableId(c.tableId);
        table.setGameStart(c.gameStart);
        screen->calls.clear();
        clocks.startSayTimerHandler(c.passed);
        loop.advance(kTick);
        EXPECT_EQ(countdown(), ticksShown(c.ticks, 0, 1));
        loop.advance((c.ticks - 1) * kTick);
        EXPECT_EQ(countdown().back(), "removeTime()");
    }
}

TEST_F(PhaseClocksTest, ARestartAfterAResetCountsFromOneAgain) {
    const std::vector<std::function<void()>> restarts = {
        [this] { clocks.startPKTimerHandler(); },
        [this] { clocks.startYiYanTimerHandler(); },
        [this] {
            // The vote clock is started by two calls, the repeat first, and a restart has to make
            // both again.
            clocks.setToupiaoRepeat(30);
            clocks.startTouPiaoTimer(30);
        },
    };
    for (const auto& restart : restarts) {
        screen->calls.clear();
        restart();
        loop.advance(5 * kTick);
        // The second start comes five ticks into the first. The next tick must show 1, not 6, and
        // the end lies 30 full ticks after the restart.
        restart();
        loop.advance(kTick);
        EXPECT_EQ(countdown().back(), "setTime(30, 1)");
        loop.advance(29 * kTick - 1);
        EXPECT_EQ(countdown().back(), "setTime(30, 29)");
        loop.advance(1);
        EXPECT_EQ(countdown().back(), "removeTime()");
    }
}

TEST_F(PhaseClocksTest, TheFirstClockToEndTakesTheCountdownOffWhileAnotherCountsOnUnseen) {
    table.setGameStart(1);
    clocks.setPlayXunMen(true);
    clocks.setToupiaoRepeat(60);
    // The night is at 47600 ms here, 100 ms past its 50th tick. Its 51st tick falls at 48450 ms
    // and the first speech tick at 48550 ms, which gives the order expected below.
    clocks.startTouPiaoTimer(60);
    // The speech turn starts between two ticks of the night.
    loop.advance(50 * kTick + 100);
    clocks.startSayTimerHandler();
    loop.advance(kTick);
    auto both = ticksShown(60, 0, 50);
    both.push_back("setTime(80, 0)");
    both.push_back("setTime(60, 51)");
    both.push_back("setTime(80, 1)");
    EXPECT_EQ(countdown(), both);

    screen->calls.clear();
    // This advances to 57000 ms, the night's end. The removal also wipes the speech countdown,
    // whose ninth tick was at 56150 ms; its tenth, at 57100 ms, draws it again.
    loop.advance(60 * kTick - clock.nowMs());
    EXPECT_EQ(countdown().back(), "removeTime()");
    loop.advance(kTick);
    EXPECT_EQ(countdown().back(), "setTime(80, 10)");
}

TEST_F(PhaseClocksTest, StoppingAllClocksTakesTheCountdownOffAndLeavesTheCoolDownsRunning) {
    table.setGameStart(1);
    clocks.startSayTimerHandler();
    clocks.startPKTimerHandler();
    clocks.setToupiaoRepeat(60);
    clocks.startTouPiaoTimer(60);
    // The test lowers the flag itself, so its return to true can only come from the cool-down
    // running out.
    table.setChatFlag(false);
    clocks.startChatTimerHandler();
    loop.advance(kTick);
    screen->calls.clear();
    clocks.stopAllTimer();
    // Three clocks were running, yet the display is taken off just once.
    EXPECT_EQ(screen->calls, std::vector<std::string>{"removeTime()"});
    // 200 ticks are longer than any of the stopped clocks, so a survivor would have drawn
    // something by now.
    loop.advance(200 * kTick);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"removeTime()"});
    EXPECT_TRUE(table.getChatFlag());

    // A stopped clock's next start counts from 1.
    clocks.startPKTimerHandler();
    loop.advance(kTick);
    EXPECT_EQ(screen->calls.back(), "setTime(30, 1)");
}

TEST_F(PhaseClocksTest, ACoolDownHoldsItsPermissionDownUntilItsTimeIsOverAndARearmStartsAfresh) {
    struct Case {
        const char* name;
        void (PhaseClocks::*arm)();
        bool (entity::UserTableEntity::*allowed)() const;
        void (entity::UserTableEntity::*setAllowed)(bool);
        int64_t lastsMs;
    };
    using Table = entity::UserTableEntity;
    // The permission is reached through member pointers, so one loop covers all four cool-downs.
    // The times are full lengths in milliseconds: chat is 3 ticks of 950, the microphone cut 2 and
    // the kick 60, while 300000 is no multiple of a tick.
    const std::vector<Case> cases = {
        {"chat", &PhaseClocks::startChatTimerHandler, &Table::getChatFlag, &Table::setChatFlag,
         2850},
        {"microphone cut", &PhaseClocks::startQieMaiTimerHandler, &Table::getQieMaiFlag,
         &Table::setQieMaiFlag, 1900},
        {"kick", &PhaseClocks::startKickTimerHandler, &Table::getKickFlag, &Table::setKickFlag,
         57000},
        {"emote", &PhaseClocks::startMoFaSendTimerHandler, &Table::getMofaSendFlag,
         &Table::setMofaSendFlag, 300000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (table.*c.setAllowed)(false);
        (clocks.*c.arm)();
        // Arming again halfway must replace the first run. For chat, the first would end at 2850
        // ms, but after the second arm at 1425 ms the flag stays down until 4275 ms.
        loop.advance(c.lastsMs / 2);
        (clocks.*c.arm)();
        loop.advance(c.lastsMs - 1);
        EXPECT_FALSE((table.*c.allowed)());
        loop.advance(1);
        EXPECT_TRUE((table.*c.allowed)());
    }
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(PhaseClocksTest, OnlyAVoiceNightQueuesTheNightCueAndOnlyAtItsThirtiethTick) {
    struct Case {
        const char* variant;
        bool night;
        int ticks;
        int cues;
    };
    // A voice night of 30 ticks gets no cue, because its thirtieth tick is already its end.
    const std::vector<Case> cases = {
        {"yuyin", true, 60, 1},
        {"yuyin", false, 60, 0},
        {"text", true, 60, 0},
        {"yuyin", true, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + (c.night ? " night " : " vote ") +
                     std::to_string(c.ticks));
        variant = util::TableVariant::of(c.variant);
        nightCues = 0;
        clocks.setPlayXunMen(c.night);
        clocks.setToupiaoRepeat(c.ticks);
        clocks.startTouPiaoTimer(c.ticks);
        loop.advance(30 * kTick - 1);
        EXPECT_EQ(nightCues, 0);
        // This runs well past the end of the clock, so a cue given twice would be counted.
        loop.advance(c.ticks * kTick);
        EXPECT_EQ(nightCues, c.cues);
    }
}

// The two variants end a speech differently: text calls endOwnSpeech and leaves the speaker set,
// while voice skips that call and sets the speaker to 0.
TEST_F(PhaseClocksTest, ASpeechClockThatRunsOutEndsTheTextTurnAndClearsTheVoiceSpeaker) {
    table.setGameStart(1);
    table.setSayUserId(42);
    variant = util::TableVariant::of("text");
    clocks.startSayTimerHandler();
    loop.advance(80 * kTick);
    EXPECT_EQ(ownSpeechEnds, 1);
    EXPECT_EQ(table.getSayUserId(), 42);

    variant = util::TableVariant::of("yuyin");
    clocks.startSayTimerHandler();
    loop.advance(80 * kTick);
    EXPECT_EQ(ownSpeechEnds, 1);
    EXPECT_EQ(table.getSayUserId(), 0);
    loop.advance(80 * kTick);
    EXPECT_EQ(ownSpeechEnds, 1);
}

TEST(PhaseClocksWithoutScreenTest, ClocksRunOutQuietlyAndCoolDownsStillGiveTheirPermissionBack) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    entity::UserTableEntity table;
    int ends = 0;
    const auto& variant = util::TableVariant::of("text");
    PhaseClocks clocks{
        table, variant, nullptr, {.endOwnSpeech = [&ends] { ++ends; }, .queueNightCue = {}}, loop};
    table.setGameStart(1);
    table.setKickFlag(false);
    clocks.startSayTimerHandler();
    clocks.startPKTimerHandler();
    clocks.startKickTimerHandler();
    // 100 ticks are 95000 ms, more than the speech (76000), the debate (28500) and the kick
    // cool-down (57000), so all three have run out.
    loop.advance(100 * kTick);
    EXPECT_TRUE(table.getKickFlag());
    // The end that needs the screen goes no further.
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace zado::userplayer
