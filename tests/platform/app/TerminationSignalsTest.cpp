/*
 * Raises a real SIGTERM and checks that the callback waits for the loop to run, and that the
 * default action is back afterwards.
 */
#include "platform/app/TerminationSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

using namespace platform;

namespace {

// With a null new set, pthread_sigmask changes nothing and only reads this thread's mask.
bool blocked(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

TEST(TerminationSignalsTest, ASignalBecomesOneCallOnTheLoopThenTheDefaultIsBack) {
    ManualClock clock;
    EventLoop loop{clock};
    TerminationSignals signals;
    int calls = 0;
    auto watch = signals.onSignal(loop, [&] { ++calls; });
    EXPECT_FALSE(blocked(SIGTERM)) << "programs the client starts must not inherit a mask";

    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(calls, 0) << "nothing runs inside the signal handler";
    loop.runPending();
    EXPECT_EQ(calls, 1);

    struct sigaction now {};
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
