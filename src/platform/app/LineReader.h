#pragma once

#include <cstddef>
#include <deque>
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
// read error) is reported after the lines before it; a last line without "\n" still counts.
//
// Lines are reported one at a time and in order: a handler may run the event loop (a driver
// command that waits), and lines read meanwhile wait until it returns.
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

private:
    struct Line {
        std::string text;
        bool overlong = false;
    };

    void readAvailable();
    void split(std::string_view bytes);
    void finishLine();
    void endInput();
    void deliver();

    int fd_;
    std::size_t maxLineBytes_;
    std::string partial_;
    bool discarding_ = false;
    bool inputEnded_ = false;
    bool endReported_ = false;
    bool delivering_ = false;
    std::deque<Line> lines_;
    Subscription watch_;
    Signal<std::string_view> line_;
    Signal<> overlong_;
    Signal<> end_;
};

}  // namespace platform
