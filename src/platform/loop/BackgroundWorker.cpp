/*
 * Runs jobs on a small set of threads and sends their completions back to the event loop. run
 * queues an entry and may start a thread; serve takes entries in order, runs them without the lock
 * and posts what they return. What the threads share sits in Shared under one mutex, and each
 * thread holds its own reference to it. Clearing the loop pointer there is the signal to end,
 * after which nothing more is posted.
 */
#include "platform/loop/BackgroundWorker.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/EventLoop.h"

namespace platform {

namespace {

// Shared by the queue, the handle and the posted completion, so one stop source serves a job from
// waiting to completion.
struct Entry {
    BackgroundWorker::Job job;
    std::stop_source stop;
};

// A job that throws hands nothing back; the thread goes on with the next.
BackgroundWorker::Completion runGuarded(Entry& entry) {
    try {
        return entry.job(entry.stop.get_token());
    } catch (const std::exception& error) {
        ZADO_LOG(Warning, "a background job failed: " << error.what());
    } catch (...) {
        ZADO_LOG(Warning, "a background job failed");
    }
    return {};
}

}  // namespace

// Shared by the worker and its threads, so that a thread let go at the end can still finish.
struct BackgroundWorker::Shared {
    Shared(EventLoop& loop, std::size_t bound) : loop(&loop), bound(bound) {}

    std::mutex mutex;
    std::condition_variable jobWaiting;
    std::condition_variable threadEnded;
    // Where completions go; none once the worker has ended.
    EventLoop* loop;
    const std::size_t bound;
    std::deque<std::shared_ptr<Entry>> queue;
    std::vector<std::shared_ptr<Entry>> running;
    std::size_t idle = 0;
    // By thread: whether it has left its loop.
    std::vector<bool> ended;
};

BackgroundWorker::BackgroundWorker(EventLoop& loop, std::size_t threads,
                                   std::chrono::milliseconds endWait)
    : shared_(std::make_shared<Shared>(loop, std::max<std::size_t>(1, threads))),
      endWait_(endWait) {}

BackgroundWorker::~BackgroundWorker() {
    std::deque<std::shared_ptr<Entry>> waiting;
    std::vector<bool> ended;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->loop = nullptr;
        // Swapped out so that waiting jobs are destroyed after the lock is released: their
        // captures may hold handles whose cancelling takes the same mutex.
        waiting.swap(shared_->queue);
        for (const auto& entry : shared_->running) {
            entry->stop.request_stop();
        }
        shared_->jobWaiting.notify_all();
        // The wait releases the mutex, which the threads need in order to leave their loops.
        shared_->threadEnded.wait_for(lock, endWait_, [this] {
            return std::ranges::all_of(shared_->ended, [](bool ended) { return ended; });
        });
        ended = shared_->ended;
    }
    for (std::size_t index = 0; index < threads_.size(); ++index) {
        if (ended[index]) {
            threads_[index].join();
        } else {
            ZADO_LOG(Warning, "a background job did not end in time; its thread is let go");
            threads_[index].detach();
        }
    }
}

Subscription BackgroundWorker::run(Job job) {
    auto entry = std::make_shared<Entry>();
    entry->job = std::move(job);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.push_back(entry);
        // A thread that was notified but has not woken yet still counts as idle. With one such
        // thread and two queued jobs, 1 < 2 starts a second thread if the bound allows.
        if (shared_->idle < shared_->queue.size() && threads_.size() < shared_->bound) {
            shared_->ended.push_back(false);
            // The index is the count before the thread is added, which matches the flag just
            // pushed.
            threads_.emplace_back(serve, shared_, threads_.size());
        }
    }
    shared_->jobWaiting.notify_one();
    return Subscription([weak = std::weak_ptr(shared_), entry] {
        entry->stop.request_stop();
        const auto shared = weak.lock();
        if (!shared) {
            return;
        }
        // Declared before the lock and so destroyed after it: the job's captures may cancel other
        // jobs, which locks again.
        Job dropped;
        std::lock_guard lock(shared->mutex);
        const auto queued = std::ranges::find(shared->queue, entry);
        if (queued != shared->queue.end()) {
            dropped = std::move(entry->job);
            shared->queue.erase(queued);
        }
    });
}

std::size_t BackgroundWorker::threadCount() const {
    return threads_.size();
}

void BackgroundWorker::serve(const std::shared_ptr<Shared>& shared, std::size_t index) {
    std::unique_lock lock(shared->mutex);
    while (true) {
        ++shared->idle;
        shared->jobWaiting.wait(lock,
                                [&shared] { return !shared->loop || !shared->queue.empty(); });
        --shared->idle;
        if (!shared->loop) {
            break;
        }
        std::shared_ptr<Entry> entry = std::move(shared->queue.front());
        shared->queue.pop_front();
        shared->running.push_back(entry);
        lock.unlock();
        Completion completion = runGuarded(*entry);
        // Frees the job's captures now, without the lock, although a handle may keep the entry
        // much longer.
        entry->job = nullptr;
        lock.lock();
        std::erase(shared->running, entry);
        if (completion && shared->loop) {
            // Posted under the mutex that the destructor takes to clear the pointer, so it cannot
            // turn null between the test and the call.
            shared->loop->post([entry, completion = std::move(completion)] {
                // Tested again on the loop thread, since the handle may be dropped after the
                // completion was posted.
                if (!entry->stop.stop_requested()) {
                    completion();
                }
            });
        } else if (completion) {
            // What the completion holds goes without the lock: letting it go may cancel a job.
            lock.unlock();
            completion = nullptr;
            lock.lock();
        }
    }
    shared->ended[index] = true;
    shared->threadEnded.notify_all();
}

}  // namespace platform
