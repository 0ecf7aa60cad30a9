/*
 * Runs an RtmpSession on its own thread and gives the loop thread calls that do not wait for it.
 * Each operation becomes a task in a queue guarded by mutex_, and wake_ ends the worker's poll(),
 * whether it is idle or inside the session's pump(). Answers travel back through loop_.post(),
 * stamped with the generation of the task last taken, and are dropped when a connect or close has
 * raised the count since.
 */
#include "platform/voice/ThreadedRtmpClient.h"

#include <poll.h>

#include <exception>

#include "platform/log/Log.h"
#include "platform/voice/RtmpSession.h"

namespace platform {

// The thread is declared as the last member, so the others it uses exist before it starts.
ThreadedRtmpClient::ThreadedRtmpClient(EventLoop& loop, std::shared_ptr<Speaker> speaker)
    : loop_(loop),
      lookups_(loop.background()),
      worker_([this, speaker = std::move(speaker)] { run(speaker); }) {}

// Clearing alive_ disarms the functions already posted to the loop, which may run after this
// object is gone. Only after the join may the members be destroyed.
ThreadedRtmpClient::~ThreadedRtmpClient() {
    *alive_ = false;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.ring();
    worker_.join();
}

void ThreadedRtmpClient::run(std::shared_ptr<Speaker> speaker) {
    std::unique_ptr<RtmpSession> session;
    try {
        session = std::make_unique<RtmpSession>(
            std::move(speaker), volume_,
            RtmpSession::Events{[this](Status status) {
                                    report(workerGeneration_,
                                           [this, status] { statusArrived(status); });
                                },
                                [this](ErrorKind kind) { reportError(kind); }},
            lookups_);
    } catch (const std::exception& error) {
        ZADO_LOG(Warning, "voice: the RTMP client did not start: " << error.what());
    }
    std::unique_lock lock(mutex_);
    // Checked before each task, so those still queued at the end are not run.
    while (!stopping_) {
        if (tasks_.empty()) {
            // Never held while waiting or running a task, or the loop thread would block in
            // enqueue().
            lock.unlock();
            if (session && session->open()) {
                guarded([&] { session->pump(wake_.fd()); });
            } else {
                pollfd watched{wake_.fd(), POLLIN, 0};
                poll(&watched, 1, -1);
            }
            // Drained before the queue is looked at: a task queued after this rings again.
            wake_.drain();
            // Back to the top to look at stopping_ and the queue again, since either may have
            // changed while unlocked.
            lock.lock();
            continue;
        }
        auto next = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        // Set before the task runs, so that whatever it reports, and what later pumping reports,
        // carries its generation.
        workerGeneration_ = next.first;
        // Without a session the tasks are still taken and dropped, so the queue does not grow.
        if (session) {
            guarded([&] { next.second(*session); });
        }
        lock.lock();
    }
}

void ThreadedRtmpClient::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "voice: " << error.what());
    }
}

void ThreadedRtmpClient::enqueue(Task task) {
    {
        std::lock_guard lock(mutex_);
        // Stamped with the count after connect() or close() raised it, so their own events pass
        // the check in report().
        tasks_.emplace_back(generation_, std::move(task));
    }
    wake_.ring();
}

void ThreadedRtmpClient::report(uint64_t generation, std::function<void()> fn) {
    loop_.post([this, alive = alive_, generation, fn = std::move(fn)] {
        // After connect() made the count 1 and close() made it 2, a status stamped 1 is dropped
        // here. alive is tested first, as generation_ belongs to an object that may be gone.
        if (*alive && generation == generation_) {
            fn();
        }
    });
}

void ThreadedRtmpClient::reportError(ErrorKind kind) {
    // A server that sends nothing but errors must not fill the loop's queue with them.
    if (errorsWaiting_.fetch_add(1) >= kMostErrorsWaiting) {
        --errorsWaiting_;
        return;
    }
    loop_.post([this, alive = alive_, generation = workerGeneration_, kind] {
        if (!*alive) {
            return;
        }
        // Given back even for an error of an old generation, or stale errors would use up the
        // limit for good.
        --errorsWaiting_;
        if (generation == generation_ && listener_.error) {
            listener_.error(kind);
        }
    });
}

void ThreadedRtmpClient::statusArrived(Status status) {
    // Set before the listener is told, so it can call openStreams() from within the notification.
    connected_ = status == Status::Connected;
    // A copy, so the function being run survives if it replaces the listener.
    if (const auto notify = listener_.status) {
        notify(status);
    }
}

void ThreadedRtmpClient::connect(const std::string& url, std::vector<AmfValue> arguments) {
    ++generation_;
    // Stays false until the new session reports Connected; until then openStreams() and call() do
    // nothing.
    connected_ = false;
    enqueue([url, arguments = std::move(arguments)](RtmpSession& session) {
        session.connect(url, arguments);
    });
}

void ThreadedRtmpClient::close() {
    ++generation_;
    connected_ = false;
    enqueue([](RtmpSession& session) { session.close(); });
}

void ThreadedRtmpClient::openStreams(int bufferMs) {
    if (!connected_) {
        return;
    }
    // Both flags tell that the streams were asked for, not that the server has created them.
    hasPublishStream_ = true;
    hasPlayStream_ = true;
    enqueue([bufferMs](RtmpSession& session) { session.openStreams(bufferMs); });
}

void ThreadedRtmpClient::attachMicrophone(std::shared_ptr<Microphone> microphone) {
    enqueue([microphone = std::move(microphone)](RtmpSession& session) mutable {
        session.attachMicrophone(std::move(microphone));
    });
}

void ThreadedRtmpClient::publishLive(const std::string& streamName) {
    enqueue([streamName](RtmpSession& session) { session.publishLive(streamName); });
}

void ThreadedRtmpClient::closePublish() {
    enqueue([](RtmpSession& session) { session.closePublish(); });
}

void ThreadedRtmpClient::play(const std::string& streamName) {
    if (hasPlayStream_) {
        enqueue([streamName](RtmpSession& session) { session.play(streamName); });
    }
}

void ThreadedRtmpClient::releasePlay() {
    // Cleared at once, so a play() after this is ignored until openStreams() is called again.
    hasPlayStream_ = false;
    enqueue([](RtmpSession& session) { session.releasePlay(); });
}

void ThreadedRtmpClient::call(const std::string& method, std::vector<AmfValue> arguments) {
    if (connected_) {
        enqueue([method, arguments = std::move(arguments)](RtmpSession& session) {
            session.call(method, arguments);
        });
    }
}

}  // namespace platform
