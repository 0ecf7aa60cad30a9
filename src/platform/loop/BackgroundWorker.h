#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/loop/Subscription.h"

namespace platform {

class EventLoop;

// The loop's few threads for work that would stall it: a job runs on one of them and hands back
// what is to happen with its result, which then runs on the loop thread. Jobs wait in order
// while every thread is busy. A job may only copy what it needs: it may outlive its requester,
// and, when it will not end, the worker itself.
class BackgroundWorker {
public:
    // Runs on the loop thread; empty for nothing to do.
    using Completion = std::function<void()>;
    // Runs on a worker thread; the token is stopped when the job is cancelled or the worker
    // ends, so a long job can give up early.
    using Job = std::function<Completion(std::stop_token stop)>;

    static constexpr std::size_t kDefaultThreads = 4;
    // How long the end of the worker waits for running jobs before it leaves them behind.
    static constexpr std::chrono::milliseconds kDefaultEndWait{250};

    explicit BackgroundWorker(EventLoop& loop, std::size_t threads = kDefaultThreads,
                              std::chrono::milliseconds endWait = kDefaultEndWait);
    // Cancels every job, then joins the threads whose job ends within the end wait; a thread
    // still blocked after it is let go and ends by itself, posting nothing.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // Resetting or destroying the handle cancels the job: a waiting one never runs, a running
    // one sees its token stopped, and its completion never runs.
    Subscription run(Job job);

    // Threads started so far; they start as jobs need them, up to the bound.
    std::size_t threadCount() const;

private:
    struct Shared;

    static void serve(const std::shared_ptr<Shared>& shared, std::size_t index);

    std::shared_ptr<Shared> shared_;
    std::chrono::milliseconds endWait_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
