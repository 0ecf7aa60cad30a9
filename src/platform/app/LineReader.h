#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

// Reads a descriptor (standard input) from the event loop, one read per readiness so the
// loop never blocks, and reports each complete line without its "\n" (and "\r"). A line
// longer than the bound is dropped and reported as overlong. The end of the input (or a
// read error) ends the reader; a last line without "\n" is still reported.
class LineReader {
public:
    static constexpr std::size_t kDefaultMaxLineBytes = 1 << 20;

    LineReader(EventLoop& loop, int fd, std::size_t maxLineBytes = kDefaultMaxLineBytes);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    Subscription onLine(std::function<void(std::string_view)> handler) {
        return line_.connect(std::move(handler));
    }
    Subscription onOverlongLine(std::function<void()> handler) {
        return overlong_.connect(std::move(handler));
    }
    Subscription onEnd(std::function<void()> handler) { return end_.connect(std::move(handler)); }

    bool ended() const { return ended_; }

private:
    void readAvailable();
    void take(std::string_view bytes);
    void finishLine();
    void end();

    int fd_;
    std::size_t maxLineBytes_;
    std::string pending_;
    bool discarding_ = false;
    bool ended_ = false;
    Subscription watch_;
    Signal<std::string_view> line_;
    Signal<> overlong_;
    Signal<> end_;
};

}  // namespace platform
