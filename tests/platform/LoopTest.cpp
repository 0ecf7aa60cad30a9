/*
 * Exercises the event loop with its timers, frame signal and frame clock, and the Signal class.
 * Most tests run on a manual clock: advance moves time forward and runs what falls due on the way,
 * so due times can be checked to the millisecond. The cross-thread test blocks in runOnce instead.
 * A handler stays connected only while its Subscription lives, which is why the tests keep
 * subscriptions they do not read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/FrameClock.h"
#include "platform/loop/Timer.h"

using namespace platform;

namespace {

// Timer and setTimeout are given no loop, so they rely on the current one set here. TearDown
// clears it after the test body's own timers are gone and before the loop member is destroyed.
struct LoopTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    void SetUp() override { EventLoop::setCurrent(&loop); }
    void TearDown() override { EventLoop::setCurrent(nullptr); }
};

TEST_F(LoopTest, RepeatingTimerFiresOnScheduleWithoutDrift) {
    Timer keepAlive(60000, 0);
    std::vector<int64_t> ticks;
    auto sub = keepAlive.onTick([&] { ticks.push_back(clock.nowMs()); });
    keepAlive.start();
    loop.advance(59999);
    EXPECT_TRUE(ticks.empty());
    loop.advance(1);
    // One call spans two due times, and the handler must see the clock at 120000 and at 180000,
    // not twice at the end of the jump.
    loop.advance(120000);
    EXPECT_EQ(ticks, (std::vector<int64_t>{60000, 120000, 180000}));
    EXPECT_EQ(keepAlive.currentCount(), 3);
}

TEST_F(LoopTest, RepeatCountEndsWithCompletionAndResetRestartsTheCount) {
    Timer countdown(1000, 3);
    int completions = 0;
    auto done = countdown.onComplete([&] { ++completions; });
    countdown.start();
    // Ten intervals fit into this jump, but the timer stops itself after its third tick.
    loop.advance(10000);
    EXPECT_EQ(countdown.currentCount(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(countdown.running());

    countdown.reset();
    EXPECT_EQ(countdown.currentCount(), 0);
    countdown.start();
    loop.advance(1000);
    EXPECT_EQ(countdown.currentCount(), 1);
}

TEST_F(LoopTest, CancelledDelayedCallNeverRuns) {
    bool ran = false;
    auto handle = setTimeout([&] { ran = true; }, 4000);
    handle.reset();
    loop.advance(10000);
    EXPECT_FALSE(ran);

    {
        // Leaving the scope destroys the handle, which cancels the call just as reset does.
        auto scoped = setTimeout([&] { ran = true; }, 10);
    }
    loop.advance(100);
    EXPECT_FALSE(ran);
}

TEST_F(LoopTest, HandlerMayDestroyItsOwnTimer) {
    auto timer = std::make_unique<Timer>(100, 0);
    int ticks = 0;
    auto sub = timer->onTick([&] {
        ++ticks;
        // Destroys the timer while its own tick is being delivered. With a repeat count of 0 it
        // would otherwise tick ten times in the 1000 ms.
        timer.reset();
    });
    timer->start();
    loop.advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(loop.pendingTimerCount(), 0u);
}

TEST_F(LoopTest, HandlerMayDestroyTheLastTickOfACountedTimer) {
    auto timer = std::make_unique<Timer>(100, 1);
    bool completed = false;
    // Completion would follow this single tick, but the timer is gone by then, so its handler must
    // not run.
    auto tick = timer->onTick([&] { timer.reset(); });
    auto done = timer->onComplete([&] { completed = true; });
    timer->start();
    loop.advance(500);
    EXPECT_FALSE(completed);
}

TEST_F(LoopTest, PostedWorkRunsBeforeTheTimersOfTheSamePass) {
    std::vector<int> order;
    loop.post([&] { order.push_back(1); });
    auto later = loop.callLater(0, [&] { order.push_back(2); });
    loop.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(LoopTest, WorkPostedFromAnotherThreadWakesTheWaitingLoopAndRunsOnIt) {
    // With nothing due the loop would wait the whole minute; only the post can end the wait.
    constexpr int64_t kWaitMs = 60000;
    // Half of the wait: a slow machine still passes, while a loop that sleeps the full minute
    // fails.
    constexpr auto kWakeBound = std::chrono::seconds(30);
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        // Most likely the loop is in its wait by now; if not, the post is seen before it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        loop.post([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    const auto began = std::chrono::steady_clock::now();
    loop.runOnce(kWaitMs);
    const auto waited = std::chrono::steady_clock::now() - began;
    // A std::thread destroyed while still joinable terminates the program.
    worker.join();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_LT(waited, kWakeBound) << "the loop slept through the post";
}

TEST_F(LoopTest, FramesRunAtTheFrameIntervalWhileSomeoneListens) {
    loop.setFrameIntervalMs(20);
    int frames = 0;
    auto sub = loop.onFrame([&] { ++frames; });
    loop.advance(100);
    EXPECT_EQ(frames, 5);
    sub.reset();
    loop.advance(100);
    EXPECT_EQ(frames, 5);
}

TEST_F(LoopTest, TheFrameClockTellsEachTickOfItsGridOnceOnTheFirstFrameThatReachesIt) {
    loop.setFrameIntervalMs(10);
    // Shifts the frames to times ending in 5 ms, while the tick grid still counts from loop time
    // 0, so frames and ticks do not line up.
    loop.advance(5);
    FrameClock& frames = loop.frameClock();
    std::vector<std::pair<int64_t, int64_t>> told;  // (tick, ms)
    auto sub = frames.onTick([&](int64_t tick) { told.emplace_back(tick, clock.nowMs()); });
    loop.advance(120);
    // Ticks at 41.7, 83.3 and 125 ms of the loop's time, seen on the frames at 45, 85 and 125.
    EXPECT_EQ(told, (std::vector<std::pair<int64_t, int64_t>>{{1, 45}, {2, 85}, {3, 125}}));

    // Frames missed by a stalled loop: only the latest tick is told.
    loop.setFrameIntervalMs(200);
    told.clear();
    loop.advance(410);
    // A tick lasts 1000 / 24, about 41.7 ms, so 335 ms is 8.04 ticks and 535 ms is 12.84. Ticks 4
    // to 7 and 9 to 11 are skipped, not told late.
    EXPECT_EQ(told, (std::vector<std::pair<int64_t, int64_t>>{{8, 335}, {12, 535}}));
    EXPECT_EQ(frames.tickNow(), 12);
    loop.advance(10);  // 545 ms: 13.08 ticks
    // nearestTick rounds to the closer tick where tickNow rounds down, so 12.84 gave 12 above and
    // 13.56 gives 14 below.
    EXPECT_EQ(frames.nearestTick(), 13);
    loop.advance(10);  // 555 ms: 13.3 ticks
    EXPECT_EQ(frames.nearestTick(), 13);
    loop.advance(10);  // 565 ms: 13.56 ticks
    EXPECT_EQ(frames.nearestTick(), 14);

    // With nobody listening the clock takes no more display frames.
    sub.reset();
    loop.advance(400);
    EXPECT_EQ(loop.pendingTimerCount(), 0u);
}

// Handler 1 drops the second subscription before its turn, and handler 3 destroys the signal in
// the middle of emit, so neither 2 nor 4 runs. The subscriptions still held here then outlive the
// signal and must cope with its absence.
TEST(SignalTest, HandlersMayDisconnectOthersAndDestroyTheOwner) {
    auto signal = std::make_unique<Signal<>>();
    std::vector<int> calls;
    Subscription second;
    auto first = signal->connect([&] {
        calls.push_back(1);
        second.reset();
    });
    second = signal->connect([&] { calls.push_back(2); });
    auto third = signal->connect([&] {
        calls.push_back(3);
        signal.reset();
    });
    auto fourth = signal->connect([&] { calls.push_back(4); });
    signal->emit();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
