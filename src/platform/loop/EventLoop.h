#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/WakeFd.h"

namespace platform {

class BackgroundWorker;
class FrameClock;

// The one thread of the client: descriptor readiness, work posted by backend workers,
// timers and display frames are handled in turn. Game code never sees another thread.
class EventLoop {
public:
    static constexpr int64_t kDefaultFrameIntervalMs = 16;

    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // The loop that static helpers (Timer, setTimeout) use. Set by the executable's wiring or
    // by a test fixture; the constructor makes a loop current when none is.
    static EventLoop& current();
    static bool hasCurrent();
    static void setCurrent(EventLoop* loop);

    Clock& clock() const { return clock_; }
    int64_t nowMs() const { return clock_.nowMs(); }

    // Runs fn once after delayMs (0 = on the next pass). The handle cancels it.
    Subscription callLater(int64_t delayMs, std::function<void()> fn);
    Subscription callAt(int64_t dueMs, std::function<void()> fn);

    // Thread-safe: the only entry point for backend workers. fn runs on the loop thread.
    void post(std::function<void()> fn);

    // The threads for work that would stall the loop; made when first asked for, ended (its
    // jobs cancelled) before the loop ends.
    BackgroundWorker& background();

    // Calls fn(revents) when poll() reports one of the events (POLLIN, POLLOUT) on fd.
    Subscription watchFd(int fd, short events, std::function<void(short revents)> fn);

    // Per-display-frame callbacks, at the frame interval, only while someone listens.
    Subscription onFrame(std::function<void()> fn);
    void setFrameIntervalMs(int64_t ms);
    int64_t frameIntervalMs() const { return frameIntervalMs_; }
    // The movie's frame ticks that every playing clip of this loop advances on; made when first
    // asked for.
    FrameClock& frameClock();

    // Waits at most maxWaitMs for something to do, then does everything that is due.
    void runOnce(int64_t maxWaitMs);
    // Runs until quit().
    void run();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // For a ManualClock: moves time forward by ms, running every timer on its due time in
    // order, and descriptor and posted work on the way (without waiting).
    void advance(int64_t ms);
    // Runs what is due now, without waiting.
    void runPending() { runOnce(0); }

    std::size_t pendingTimerCount() const { return timers_.size(); }

private:
    using TimerKey = std::pair<int64_t, uint64_t>;
    struct FdWatch {
        int fd;
        short events;
        std::shared_ptr<std::function<void(short)>> handler;
    };

    int64_t millisUntilNextTimer() const;
    void pollDescriptors(int64_t waitMs);
    void runPosted();
    void runDueTimers();
    void scheduleFrame();

    Clock& clock_;
    std::map<TimerKey, std::function<void()>> timers_;
    uint64_t nextSeq_ = 1;
    std::map<uint64_t, FdWatch> fdWatches_;
    uint64_t nextWatchId_ = 1;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    WakeFd wake_;
    Signal<> frame_;
    Subscription frameTimer_;
    int64_t frameIntervalMs_ = kDefaultFrameIntervalMs;
    bool quitRequested_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<BackgroundWorker> background_;
    std::unique_ptr<FrameClock> frameClock_;
};

}  // namespace platform
