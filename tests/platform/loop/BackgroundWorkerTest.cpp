/*
 * Checks that jobs run on pool threads while the completion a job returns runs on the thread that
 * drives the event loop. Dropping the handle from run() cancels: a running job sees its stop token
 * fire, a waiting one does not start, and no completion runs. Flags put the threads in order, so a
 * test acts only once a job is known to have started or ended, and then pumps the loop to let
 * completions through.
 */
#include "platform/loop/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using platform::BackgroundWorker;
using platform::Subscription;
using namespace std::chrono_literals;

// A flag one thread raises and others wait for: jobs held back until the test raises it (a job
// that listens to its token gives up early), or the test waiting for a job, a few seconds at most.
class Flag {
public:
    void raise() {
        std::lock_guard lock(mutex_);
        raised_ = true;
        changed_.notify_all();
    }
    // True when raised, false when the token stopped first.
    bool wait(std::stop_token stop = {}) {
        std::unique_lock lock(mutex_);
        // Gives the state of the flag at the end of the wait, so a flag raised before the stop
        // still counts as true. The default token can't be stopped, and then only raise() ends the
        // wait.
        return changed_.wait(lock, stop, [this] { return raised_; });
    }
    bool waitRaised() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [this] { return raised_; });
    }
    bool raised() {
        std::lock_guard lock(mutex_);
        return raised_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool raised_ = false;
};

class BackgroundWorkerTest : public ::testing::Test {
protected:
    // Gives up after 500 passes without saying so; the caller has to check the condition again.
    template <typename Done>
    void runLoopUntil(Done done) {
        for (int pass = 0; pass < 500 && !done(); ++pass) {
            loop.runOnce(10);
        }
    }
    // For checks that something does not happen, where there is no condition to wait for.
    void runLoopAWhile() {
        for (int pass = 0; pass < 5; ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
};

TEST_F(BackgroundWorkerTest, AJobRunsOffTheLoopAndItsCompletionOnTheLoopThread) {
    BackgroundWorker worker(loop);
    Flag jobDone;
    std::thread::id jobThread;
    std::optional<std::thread::id> completionThread;
    const auto handle = worker.run([&](std::stop_token) {
        // Written before raise(), so the flag's mutex orders it ahead of the test's read after
        // waitRaised().
        jobThread = std::this_thread::get_id();
        jobDone.raise();
        return [&] { completionThread = std::this_thread::get_id(); };
    });
    ASSERT_TRUE(jobDone.waitRaised());
    // The flag goes up before the job returns, so this leaves time for the completion to reach the
    // loop and wait there.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(completionThread) << "nothing runs before the loop does";

    runLoopUntil([&] { return completionThread.has_value(); });
    ASSERT_TRUE(completionThread);
    EXPECT_EQ(*completionThread, std::this_thread::get_id());
    EXPECT_NE(jobThread, std::this_thread::get_id());
}

TEST_F(BackgroundWorkerTest, ACancelledJobNeverHandsBackAndAWaitingOneNeverRuns) {
    // With a single thread the second job has to queue while the first one holds at gate.
    BackgroundWorker worker(loop, 1);
    Flag gate;
    Flag started;
    std::atomic<bool> sawStop = false;
    bool runningCompleted = false;
    std::atomic<bool> waitingRan = false;
    auto running = worker.run([&](std::stop_token stop) {
        started.raise();
        // Nobody raises gate, so the wait ends only when the handle is dropped; it then gives
        // false and sawStop becomes true.
        sawStop = !gate.wait(stop);
        return [&] { runningCompleted = true; };
    });
    auto waiting = worker.run([&](std::stop_token) {
        waitingRan = true;
        return BackgroundWorker::Completion{};
    });
    ASSERT_TRUE(started.waitRaised());
    // The waiting job goes first. In the other order the thread could become free and start it
    // before it was cancelled.
    waiting.reset();
    running.reset();

    Flag after;
    // The only thread reaches this job after the stopped one has ended, so its completion shows
    // that the earlier jobs are over and the checks below are final.
    const auto marker = worker.run([&](std::stop_token) { return [&] { after.raise(); }; });
    runLoopUntil([&] { return after.raised(); });
    ASSERT_TRUE(after.raised());
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(runningCompleted);
    EXPECT_FALSE(waitingRan);
}

TEST_F(BackgroundWorkerTest, AJobCancelledAfterItEndedStillHandsNothingBack) {
    BackgroundWorker worker(loop);
    Flag ended;
    bool completed = false;
    auto handle = worker.run([&](std::stop_token) {
        ended.raise();
        return [&] { completed = true; };
    });
    ASSERT_TRUE(ended.waitRaised());
    // Lets the job return, so that the cancel falls between its end and the loop pass that would
    // run the completion.
    std::this_thread::sleep_for(20ms);
    handle.reset();
    runLoopAWhile();
    EXPECT_FALSE(completed);
}

TEST_F(BackgroundWorkerTest, NoMoreJobsRunAtOnceThanThePoolHoldsAndTheRestWaitTheirTurn) {
    BackgroundWorker worker(loop, 2);
    Flag gate;
    std::mutex mutex;
    int runningNow = 0;
    int mostAtOnce = 0;
    int completed = 0;
    // Kept until the end, since dropping a handle would cancel its job.
    std::vector<Subscription> handles;
    for (int job = 0; job < 6; ++job) {
        handles.push_back(worker.run([&](std::stop_token) {
            {
                std::lock_guard lock(mutex);
                // Jobs that have begun stay at gate, so with six jobs on two threads the count
                // goes 1, 2 and stops there until the gate opens.
                mostAtOnce = std::max(mostAtOnce, ++runningNow);
            }
            gate.wait();
            std::lock_guard lock(mutex);
            --runningNow;
            // Needs no lock, as completions run on the thread that also reads the counter.
            return [&] { ++completed; };
        }));
    }
    // Time for both threads to pick up a job, and for a third job to show itself if the limit did
    // not hold.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(worker.threadCount(), 2u);
    gate.raise();
    runLoopUntil([&] { return completed == 6; });
    EXPECT_EQ(completed, 6);
    EXPECT_EQ(mostAtOnce, 2);
}

TEST_F(BackgroundWorkerTest, AJobThatThrowsHandsNothingBackAndTheThreadGoesOn) {
    BackgroundWorker worker(loop, 1);
    bool next = false;
    const auto failing = worker.run(
        [](std::stop_token) -> BackgroundWorker::Completion { throw std::runtime_error("bad"); });
    // Shares the one thread with the failing job, so it can complete only if that thread survived
    // the exception.
    const auto following = worker.run([&](std::stop_token) { return [&] { next = true; }; });
    runLoopUntil([&] { return next; });
    EXPECT_TRUE(next);
}

TEST_F(BackgroundWorkerTest, TheEndStopsRunningJobsAndJoinsThem) {
    auto ended = std::make_shared<Flag>();
    bool completed = false;
    // Outlives the worker on purpose: the job has to be stopped by the worker's end, not by a
    // dropped handle.
    Subscription handle;
    {
        BackgroundWorker worker(loop, 1, 5s);
        Flag started;
        handle = worker.run([&started, ended, &completed](std::stop_token stop) {
            started.raise();
            // Nobody raises this flag, so only the stop token can end the job.
            Flag never;
            never.wait(stop);
            ended->raise();
            return [&completed] { completed = true; };
        });
        ASSERT_TRUE(started.waitRaised());
    }
    EXPECT_TRUE(ended->raised()) << "joined after the job gave up";
    runLoopAWhile();
    EXPECT_FALSE(completed);
}

// A host name lookup cannot be interrupted: leaving the loop must not wait for it.
TEST(BackgroundWorkerEnd, LeavingTheLoopLetsABlockedJobGoAndItEndsWithoutHandingBack) {
    // The job runs on after the block below has ended, so what it touches then is shared with it.
    // It uses started by reference only while the block is still waiting.
    auto gate = std::make_shared<Flag>();
    auto ended = std::make_shared<Flag>();
    auto completed = std::make_shared<std::atomic<bool>>(false);
    {
        platform::ManualClock clock;
        platform::EventLoop loop{clock};
        Flag started;
        const auto handle =
            loop.background().run([&started, gate, ended, completed](std::stop_token) {
                started.raise();
                // Waits without the token, so a stop request can't end it.
                gate->wait();
                ended->raise();
                return [completed] { *completed = true; };
            });
        ASSERT_TRUE(started.waitRaised());
    }
    EXPECT_FALSE(ended->raised()) << "the loop ended while the job was still blocked";
    gate->raise();
    EXPECT_TRUE(ended->waitRaised());
    // Leaves time for a completion to arrive, which the last check rules out.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(*completed);
}

}  // namespace
