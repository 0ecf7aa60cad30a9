#pragma once

namespace platform {

// An eventfd that one thread, or a signal handler, rings and another thread waits on in
// poll(); rings that arrive before the waiter drains it count as one.
class WakeFd {
public:
    WakeFd();
    ~WakeFd();
    WakeFd(const WakeFd&) = delete;
    WakeFd& operator=(const WakeFd&) = delete;

    int fd() const { return fd_; }
    // Safe to call from a signal handler.
    void ring() const;
    // True when it had been rung since the last drain.
    bool drain() const;

private:
    int fd_ = -1;
};

}  // namespace platform
