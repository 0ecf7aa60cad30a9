/*
 * Runs an RtmpSession on a worker thread, driven through a queue of tasks. Public calls queue a
 * lambda and ring wake_; run takes the tasks in order and pumps the open session while the queue
 * is empty. Status and errors go back through loop_.post, so the listener is called from the loop
 * and not from the worker. connect and close raise generation_, and tasks and reports carry the
 * number they belong to, which lets late news of an earlier connection be dropped.
 */
#include "platform/voice/LibRtmpClient.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <exception>

#include "platform/log/Log.h"
#include "platform/voice/RtmpSession.h"

namespace platform {

// The thread starts inside the initializer list, so the members that run uses have to be declared
// before worker_ to exist in time.
LibRtmpClient::LibRtmpClient(EventLoop& loop, std::shared_ptr<Speaker> speaker)
    : loop_(loop), worker_([this, speaker = std::move(speaker)] { run(speaker); }) {}

// Posted reports share alive_, so one that runs after destruction sees false and leaves the client
// alone. Tasks still queued are not run, but join waits for the step in progress.
LibRtmpClient::~LibRtmpClient() {
    *alive_ = false;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.ring();
    worker_.join();
}

void LibRtmpClient::run(std::shared_ptr<Speaker> speaker) {
    // librtmp writes without MSG_NOSIGNAL: a server gone away must fail the write, not end the
    // process. Blocked on this thread alone, the signal stays with the thread that raised it.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    std::unique_ptr<RtmpSession> session;
    try {
        // If this throws, session stays null: the loop still runs and takes tasks off the queue
        // without running them, until it is told to stop.
        session = std::make_unique<RtmpSession>(
            std::move(speaker), volume_,
            RtmpSession::Events{[this](Status status) {
                                    // The generation is read when the event fires, so the report
                                    // belongs to the task the worker last started.
                                    report(workerGeneration_,
                                           [this, status] { statusArrived(status); });
                                },
                                [this](ErrorKind kind, const std::string& text) {
                                    report(workerGeneration_, [this, kind, text] {
                                        if (const auto error = listener_.error) {
                                            error(kind, text);
                                        }
                                    });
                                }});
    } catch (const std::exception& error) {
        ZADO_LOG(Warning, "voice: the RTMP client did not start: " << error.what());
    }
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            // Released before waiting, or enqueue would block on the mutex for as long as the wait
            // lasts.
            lock.unlock();
            if (session && session->open()) {
                guarded([&] { session->pump(wake_.fd()); });
            } else {
                // With no open session there is only the queue to wait for, so this has no timeout
                // and relies on the ring.
                pollfd watched{wake_.fd(), POLLIN, 0};
                poll(&watched, 1, -1);
            }
            // Drained before the queue is looked at: a task queued after this rings again.
            wake_.drain();
            lock.lock();
            continue;
        }
        auto next = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        // Set before the task runs, so that what it reports carries its own generation.
        workerGeneration_ = next.first;
        if (session) {
            guarded([&] { next.second(*session); });
        }
        lock.lock();
    }
}

// An exception leaving the thread's function would end the process; here a failed step is logged
// and the loop goes on.
void LibRtmpClient::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "voice: " << error.what());
    }
}

void LibRtmpClient::enqueue(Task task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace_back(generation_, std::move(task));
    }
    wake_.ring();
}

void LibRtmpClient::report(uint64_t generation, std::function<void()> fn) {
    loop_.post([this, alive = alive_, generation, fn = std::move(fn)] {
        // Compared when the loop runs it, not when it is posted: after connect (1) and close (2),
        // a Connected status from 1 that is still waiting is dropped.
        if (*alive && generation == generation_) {
            fn();
        }
    });
}

void LibRtmpClient::statusArrived(Status status) {
    // Updated before the listener hears of it, so a callback on Connected can already use
    // openStreams and call. The callback runs from a copy, so it may replace the listener
    // meanwhile.
    connected_ = status == Status::Connected;
    if (const auto notify = listener_.status) {
        notify(status);
    }
}

void LibRtmpClient::connect(const std::string& url, std::vector<AmfValue> arguments) {
    // Raised before enqueue, which stamps the task with the current number; the other way round
    // the new connection's own reports would be dropped.
    ++generation_;
    connected_ = false;
    enqueue([url, arguments = std::move(arguments)](RtmpSession& session) {
        session.connect(url, arguments);
    });
}

void LibRtmpClient::close() {
    ++generation_;
    connected_ = false;
    enqueue([](RtmpSession& session) { session.close(); });
}

void LibRtmpClient::openStreams(int bufferMs) {
    // Without a connection the request is dropped, not kept for later.
    if (!connected_) {
        return;
    }
    hasPublishStream_ = true;
    hasPlayStream_ = true;
    enqueue([bufferMs](RtmpSession& session) { session.openStreams(bufferMs); });
}

void LibRtmpClient::attachMicrophone(std::shared_ptr<Microphone> microphone) {
    enqueue([microphone = std::move(microphone)](RtmpSession& session) mutable {
        session.attachMicrophone(std::move(microphone));
    });
}

void LibRtmpClient::publishLive(const std::string& streamName) {
    enqueue([streamName](RtmpSession& session) { session.publishLive(streamName); });
}

void LibRtmpClient::closePublish() {
    enqueue([](RtmpSession& session) { session.closePublish(); });
}

void LibRtmpClient::play(const std::string& streamName) {
    if (hasPlayStream_) {
        enqueue([streamName](RtmpSession& session) { session.play(streamName); });
    }
}

void LibRtmpClient::releasePlay() {
    // Cleared at once, so later play calls are ignored until openStreams sets it again, even if
    // the worker has not yet released the stream.
    hasPlayStream_ = false;
    enqueue([](RtmpSession& session) { session.releasePlay(); });
}

void LibRtmpClient::call(const std::string& method, std::vector<AmfValue> arguments) {
    if (connected_) {
        enqueue([method, arguments = std::move(arguments)](RtmpSession& session) {
            session.call(method, arguments);
        });
    }
}

}  // namespace platform
