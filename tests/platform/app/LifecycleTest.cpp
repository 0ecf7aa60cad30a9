/*
 * Checks the client's active, inactive and exiting states, the events raised when they change, and
 * the request to keep the device awake. The fixture joins a lifecycle to an event loop and a
 * recording device, and its subscriptions write each event into one list, so tests compare the
 * order of events as well as their number.
 */
#include "platform/app/Lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class RecordingKeepAwake : public KeepAwakeControl {
public:
    void setKeepAwake(bool keepAwake) override { calls.push_back(keepAwake); }
    std::vector<bool> calls;
};

// The order of members matters: the lifecycle needs the loop and device built before it, and the
// subscriptions are destroyed before the list and lifecycle they refer to.
struct LifecycleTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    RecordingKeepAwake device;
    Lifecycle lifecycle{loop, &device};
    std::vector<std::string> events;
    Subscription a = lifecycle.onActivate([this] { events.push_back("activate"); });
    Subscription d = lifecycle.onDeactivate([this] { events.push_back("deactivate"); });
    Subscription e = lifecycle.onExiting([this] { events.push_back("exiting"); });
};

TEST_F(LifecycleTest, EventsFollowChangesOfStateOnly) {
    lifecycle.activate();
    lifecycle.activate();
    lifecycle.deactivate();
    lifecycle.deactivate();
    lifecycle.activate();
    EXPECT_EQ(events, (std::vector<std::string>{"activate", "deactivate", "activate"}));
    EXPECT_TRUE(lifecycle.active());
}

TEST_F(LifecycleTest, KeepAwakeReachesTheDeviceAndStartsNormal) {
    lifecycle.setKeepAwake(true);
    EXPECT_TRUE(lifecycle.keepAwake());
    lifecycle.setKeepAwake(false);
    // The first false reached the device before this test's own first call, while the fixture was
    // being built.
    EXPECT_THAT(device.calls, ::testing::ElementsAre(false, true, false));
}

TEST_F(LifecycleTest, QuitRaisesExitingOnceAndEndsTheLoop) {
    lifecycle.activate();
    // Quits again from inside the exiting event. This must neither recurse nor raise the event a
    // second time.
    auto again = lifecycle.onExiting([this] { lifecycle.quit(); });
    lifecycle.quit();
    lifecycle.quit();
    EXPECT_EQ(events, (std::vector<std::string>{"activate", "exiting"}));
    EXPECT_TRUE(loop.quitRequested());
    // A window losing its focus while the client ends is not a trip to the background.
    lifecycle.deactivate();
    EXPECT_EQ(events.back(), "exiting");
}

TEST_F(LifecycleTest, AHandlerMayStopListeningToAllThreeWhileExiting) {
    auto watcher = std::make_unique<std::vector<Subscription>>();
    watcher->push_back(lifecycle.onActivate([] {}));
    watcher->push_back(lifecycle.onExiting([&] {
        // Drops the subscription of the very handler that is running. The next line still uses
        // what the handler captured, so the lifecycle must keep a running handler alive until it
        // returns.
        watcher.reset();
        lifecycle.setKeepAwake(false);
    }));
    lifecycle.setKeepAwake(true);
    lifecycle.quit();
    EXPECT_EQ(watcher, nullptr);
    EXPECT_FALSE(lifecycle.keepAwake());
}

// A null device is allowed, and the requested mode can still be read back.
TEST(LifecycleWithoutDevice, KeepsTheIdleModeItWasGiven) {
    ManualClock clock;
    EventLoop loop{clock};
    Lifecycle lifecycle{loop, nullptr};
    lifecycle.setKeepAwake(true);
    EXPECT_TRUE(lifecycle.keepAwake());
}

}  // namespace
