/*
 * Drives timers, descriptor watches, posted functions and frames from one thread, in passes.
 * runOnce sleeps in poll until a descriptor, the wake-up or the next timer is due, then runs
 * descriptor handlers, posted work and due timers in that order. Only the posted list is guarded
 * by a mutex, so other threads hand work over through post, while timers and watches belong to the
 * loop thread. Frames are ordinary timers that re-arm while someone listens.
 */
#include "platform/loop/EventLoop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/loop/BackgroundWorker.h"
#include "platform/loop/FrameClock.h"

namespace platform {

namespace {
EventLoop* gCurrent = nullptr;
}

EventLoop::EventLoop(Clock& clock) : clock_(clock) {
    // The first loop made becomes the current one; a later one does not replace it unless
    // setCurrent is called.
    if (gCurrent == nullptr) {
        gCurrent = this;
    }
}

EventLoop::~EventLoop() {
    // The worker ends first, so its threads no longer post while the rest is taken down.
    background_.reset();
    *alive_ = false;
    frameClock_.reset();
    frameTimer_.reset();
    timers_.clear();
    fdWatches_.clear();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

EventLoop& EventLoop::current() {
    if (gCurrent == nullptr) {
        throw std::logic_error("no current event loop");
    }
    return *gCurrent;
}

bool EventLoop::hasCurrent() {
    return gCurrent != nullptr;
}

void EventLoop::setCurrent(EventLoop* loop) {
    gCurrent = loop;
}

Subscription EventLoop::callLater(int64_t delayMs, std::function<void()> fn) {
    return callAt(nowMs() + std::max<int64_t>(0, delayMs), std::move(fn));
}

Subscription EventLoop::callAt(int64_t dueMs, std::function<void()> fn) {
    // The sequence number keeps keys unique and runs timers with equal due times in the order they
    // were made.
    TimerKey key{dueMs, nextSeq_++};
    timers_.emplace(key, std::move(fn));
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, key] {
        if (alive.lock()) {
            timers_.erase(key);
        }
    });
}

void EventLoop::post(std::function<void()> fn) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(fn));
    }
    // Without the ring, a loop asleep in poll would not notice the work until something else woke
    // it.
    wake_.ring();
}

BackgroundWorker& EventLoop::background() {
    if (!background_) {
        background_ = std::make_unique<BackgroundWorker>(*this);
    }
    return *background_;
}

Subscription EventLoop::watchFd(int fd, short events, std::function<void(short)> fn) {
    uint64_t id = nextWatchId_++;
    fdWatches_.emplace(
        id, FdWatch{fd, events, std::make_shared<std::function<void(short)>>(std::move(fn))});
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (alive.lock()) {
            fdWatches_.erase(id);
        }
    });
}

Subscription EventLoop::onFrame(std::function<void()> fn) {
    auto subscription = frame_.connect(std::move(fn));
    if (!frameTimer_.active()) {
        scheduleFrame();
    }
    return subscription;
}

FrameClock& EventLoop::frameClock() {
    if (frameClock_ == nullptr) {
        frameClock_ = std::make_unique<FrameClock>(*this);
    }
    return *frameClock_;
}

void EventLoop::setFrameIntervalMs(int64_t ms) {
    frameIntervalMs_ = std::max<int64_t>(1, ms);
}

void EventLoop::scheduleFrame() {
    frameTimer_ = callLater(frameIntervalMs_, [this] {
        // The handle of the timer that is running now must not cancel anything later.
        frameTimer_ = Subscription();
        if (frame_.empty()) {
            return;
        }
        // Re-armed before the listeners run, so one that calls onFrame finds the timer active and
        // does not schedule a second.
        scheduleFrame();
        frame_.emit();
    });
}

int64_t EventLoop::millisUntilNextTimer() const {
    if (timers_.empty()) {
        return std::numeric_limits<int64_t>::max();
    }
    return std::max<int64_t>(0, timers_.begin()->first.first - nowMs());
}

void EventLoop::pollDescriptors(int64_t waitMs) {
    std::vector<pollfd> fds;
    std::vector<uint64_t> ids;
    fds.reserve(fdWatches_.size() + 1);
    fds.push_back(pollfd{wake_.fd(), POLLIN, 0});
    // Fills the wake-up's slot so that ids and fds share the same indexes.
    ids.push_back(0);
    for (const auto& [id, watch] : fdWatches_) {
        fds.push_back(pollfd{watch.fd, watch.events, 0});
        ids.push_back(id);
    }
    // Capped at an hour, which fits poll's int; a loop with no timers just makes an idle pass
    // then.
    int timeout = static_cast<int>(std::clamp<int64_t>(waitMs, 0, 1000 * 60 * 60));
    int ready = ::poll(fds.data(), fds.size(), timeout);
    if (ready < 0) {
        if (errno != EINTR) {
            ZADO_LOG(Warning, "poll failed, errno " << errno);
        }
        return;
    }
    if (fds[0].revents != 0) {
        wake_.drain();
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
        if (fds[i].revents == 0) {
            continue;
        }
        // Looked up by id, not descriptor: a handler may close one and watch a new one that gets
        // the same number.
        auto found = fdWatches_.find(ids[i]);
        if (found == fdWatches_.end()) {
            continue;  // unregistered by an earlier handler of this pass
        }
        // Holding the shared pointer keeps the function alive if it drops its own watch while
        // running.
        auto handler = found->second.handler;
        (*handler)(fds[i].revents);
    }
}

void EventLoop::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // Taken in one swap so the functions run unlocked and may post again; what they add waits
        // for the next pass.
        work.swap(posted_);
    }
    for (auto& fn : work) {
        fn();
    }
}

void EventLoop::runDueTimers() {
    // Timers scheduled while this pass runs wait for the next pass, so a callback that
    // re-arms itself with no delay cannot starve descriptors.
    const uint64_t lastSeq = nextSeq_;
    const int64_t now = nowMs();
    for (auto it = timers_.begin(); it != timers_.end() && it->first.first <= now;) {
        if (it->first.second >= lastSeq) {
            ++it;
            continue;
        }
        // Moved out and erased before the call, so the callback can drop its own handle without
        // destroying itself.
        auto fn = std::move(it->second);
        timers_.erase(it);
        fn();
        // Starts over because the callback may have erased any timer, including the one an
        // iterator would point to.
        it = timers_.begin();
    }
}

void EventLoop::runOnce(int64_t maxWaitMs) {
    bool postedWaiting;
    {
        std::lock_guard lock(postedMutex_);
        postedWaiting = !posted_.empty();
    }
    // Work posted after the check above still cuts the wait short, as post rings the wake-up that
    // poll watches.
    int64_t wait = postedWaiting ? 0 : std::min(maxWaitMs, millisUntilNextTimer());
    pollDescriptors(wait);
    runPosted();
    runDueTimers();
}

void EventLoop::run() {
    quitRequested_ = false;
    while (!quitRequested_) {
        runOnce(std::numeric_limits<int64_t>::max());
    }
}

void EventLoop::advance(int64_t ms) {
    auto* manual = dynamic_cast<ManualClock*>(&clock_);
    if (manual == nullptr) {
        throw std::logic_error("advance needs a manual clock");
    }
    const int64_t target = manual->nowMs() + std::max<int64_t>(0, ms);
    runOnce(0);
    while (!timers_.empty() && timers_.begin()->first.first <= target) {
        // Steps to each due time, so callbacks see the moment they were set for. From 0,
        // advance(100) with timers at 30 and 70 stops at 30, 70 and 100; one set at 30 for 50 ms
        // later also runs, at 80. The max keeps an overdue timer from turning the clock back.
        manual->set(std::max(manual->nowMs(), timers_.begin()->first.first));
        runOnce(0);
    }
    manual->set(target);
    runOnce(0);
}

}  // namespace platform
