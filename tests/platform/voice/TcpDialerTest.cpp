/*
 * Dials a listener on the loopback address through TcpDialer and follows its progress with poll,
 * as the thread that owns the connection would. A numeric host needs no lookup; a name goes to the
 * background worker, and its answer reaches the dialer after the event loop has run. The connected
 * socket leaves the dialer through take(), and the test closes it.
 */
#include "platform/voice/TcpDialer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "../net/LoopbackPeer.h"
#include "platform/loop/BackgroundWorker.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace platform {
namespace {

using testing::LoopbackListener;
using testing::runUntil;

bool ready(const TcpDialer& dialer, int timeoutMs) {
    // The descriptor and events are asked for anew on each call, as they can change while the
    // dialer moves from lookup to connecting. An error or hang-up also counts as ready, so a
    // refused address wakes the caller too.
    pollfd watched{dialer.fd(), dialer.events(), 0};
    return ::poll(&watched, 1, timeoutMs) == 1;
}

struct TcpDialerTest : ::testing::Test {
    RealClock clock;
    EventLoop loop{clock};
    LoopbackListener server;
};

TEST_F(TcpDialerTest, ANumericAddressIsDialledAtOnceWithoutALookup) {
    TcpDialer dialer("127.0.0.1", server.port(), loop.background());
    // Progress may be either of the other two states here, since a loopback connection can
    // complete at once.
    EXPECT_NE(dialer.progress(), TcpDialer::Progress::Failed);
    ASSERT_TRUE(ready(dialer, 2000));
    EXPECT_EQ(dialer.advance(), TcpDialer::Progress::Connected);
    EXPECT_EQ(loop.background().threadCount(), 0U);
    ::close(dialer.take());
}

TEST_F(TcpDialerTest, AHostNameIsLookedUpOnTheWorkerAndItsAnswerComesByTheLoop) {
    TcpDialer dialer("localhost", server.port(), loop.background());
    ASSERT_EQ(dialer.progress(), TcpDialer::Progress::Dialling);
    EXPECT_EQ(loop.background().threadCount(), 1U);
    // The answer waits for the loop: the dialling thread never sees the worker's thread.
    EXPECT_FALSE(ready(dialer, 300));
    // Polling with a time-out of 0 keeps the loop turning, which has to run for the answer to
    // arrive.
    ASSERT_TRUE(runUntil(loop, [&] { return ready(dialer, 0); }));
    // Each address is tried in turn until one takes the call.
    for (int step = 0; step < 8 && dialer.advance() == TcpDialer::Progress::Dialling; ++step) {
        ASSERT_TRUE(ready(dialer, 2000));
    }
    EXPECT_EQ(dialer.progress(), TcpDialer::Progress::Connected);
    ::close(dialer.take());
}

TEST_F(TcpDialerTest, AHostWithoutAddressesFailsOnceTheAnswerComes) {
    // The top-level name invalid is reserved and has no addresses. The longer wait below leaves
    // room for a slow resolver.
    TcpDialer dialer("no-such-host.invalid", server.port(), loop.background());
    ASSERT_EQ(dialer.progress(), TcpDialer::Progress::Dialling);
    ASSERT_TRUE(runUntil(
        loop, [&] { return ready(dialer, 0); }, 10000));
    EXPECT_EQ(dialer.advance(), TcpDialer::Progress::Failed);
}

}  // namespace
}  // namespace platform
