#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/loop/BackgroundWorker.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/WakeFd.h"
#include "platform/voice/RtmpClient.h"
#include "platform/voice/Speaker.h"

namespace platform {

class RtmpSession;

// The RTMP client whose session runs on a worker of its own, which takes the operations in
// order and posts the server's answers to the loop; events of a connection that was closed or
// replaced meanwhile are dropped. The worker only ever waits in poll() on its wake
// descriptor, so closing and destroying the client never wait on the network. The loop must
// outlive the client.
class ThreadedRtmpClient : public RtmpClient {
public:
    ThreadedRtmpClient(EventLoop& loop, std::shared_ptr<Speaker> speaker);
    ~ThreadedRtmpClient() override;
    ThreadedRtmpClient(const ThreadedRtmpClient&) = delete;
    ThreadedRtmpClient& operator=(const ThreadedRtmpClient&) = delete;

    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void connect(const std::string& url, std::vector<AmfValue> arguments) override;
    bool connected() const override { return connected_; }
    void close() override;
    void openStreams(int bufferMs) override;
    bool hasPublishStream() const override { return hasPublishStream_; }
    bool hasPlayStream() const override { return hasPlayStream_; }
    void attachMicrophone(std::shared_ptr<Microphone> microphone) override;
    void publishLive(const std::string& streamName) override;
    void closePublish() override;
    void play(const std::string& streamName) override;
    void releasePlay() override;
    double playVolume() const override { return volume_; }
    void setPlayVolume(double volume) override { volume_ = volume; }
    void call(const std::string& method, std::vector<AmfValue> arguments) override;

private:
    using Task = std::function<void(RtmpSession&)>;

    void run(std::shared_ptr<Speaker> speaker);
    // A step that throws (a text too long to send) is dropped; the worker goes on.
    static void guarded(const std::function<void()>& step);
    void enqueue(Task task);
    void report(uint64_t generation, std::function<void()> fn);
    // Errors beyond kMostErrorsWaiting not yet taken by the loop are dropped.
    void reportError(ErrorKind kind);
    void statusArrived(Status status);

    EventLoop& loop_;
    // Taken on the loop thread, where the loop makes it.
    BackgroundWorker& lookups_;
    Listener listener_;
    bool connected_ = false;
    bool hasPublishStream_ = false;
    bool hasPlayStream_ = false;
    // The loop's count of connects and closes, and the one the worker's session belongs to.
    uint64_t generation_ = 0;
    uint64_t workerGeneration_ = 0;
    static constexpr int kMostErrorsWaiting = 8;

    std::atomic<double> volume_{1.0};
    std::atomic<int> errorsWaiting_{0};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::mutex mutex_;
    // Rung with every task and at the end, so the worker sleeps in poll() between them.
    WakeFd wake_;
    std::deque<std::pair<uint64_t, Task>> tasks_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
