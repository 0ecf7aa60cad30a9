/*
 * Turns raw reads from a descriptor into queued lines and hands them out in order. Each readiness
 * call reads one chunk, split cuts it at newlines while partial_ carries an unfinished line over
 * to the next read, and deliver empties the queue into the signals. Queueing keeps reading apart
 * from delivery, so a handler that runs the loop again cannot make lines overtake each other.
 */
#include "platform/app/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/log/Log.h"

namespace platform {

LineReader::LineReader(EventLoop& loop, int fd, std::size_t maxLineBytes)
    : fd_(fd), maxLineBytes_(maxLineBytes) {
    watch_ = loop.watchFd(fd_, POLLIN, [this](short) { readAvailable(); });
}

void LineReader::readAvailable() {
    std::array<char, 64 * 1024> buffer;
    const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (count < 0) {
        ZADO_LOG(Warning, "reading commands failed, errno " << errno);
    }
    if (count <= 0) {
        endInput();
    } else {
        split(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
    deliver();
}

void LineReader::split(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto newline = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, newline);
        // The report is queued as soon as the bound is passed, before the line ends: with a bound
        // of 4, "abc" followed by "de" makes 5, and the rest is skipped up to the newline.
        if (!discarding_ && partial_.size() + piece.size() > maxLineBytes_) {
            discarding_ = true;
            partial_.clear();
            lines_.push_back({{}, true});
        } else if (!discarding_) {
            partial_.append(piece);
        }
        if (newline == std::string_view::npos) {
            return;
        }
        finishLine();
        bytes.remove_prefix(newline + 1);
    }
}

void LineReader::finishLine() {
    if (discarding_) {
        discarding_ = false;
        return;
    }
    std::string text = std::move(partial_);
    partial_.clear();
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    lines_.push_back({std::move(text)});
}

void LineReader::endInput() {
    // A descriptor at its end stays readable, so a watch left in place would fire again and again.
    watch_.reset();
    if (!partial_.empty() || discarding_) {
        finishLine();
    }
    inputEnded_ = true;
}

void LineReader::deliver() {
    if (delivering_) {
        return;  // the handler further up the stack takes the new lines in turn
    }
    delivering_ = true;
    while (!lines_.empty()) {
        // Taken off the queue before the handler runs, because a nested read may append to it.
        Line next = std::move(lines_.front());
        lines_.pop_front();
        if (next.overlong) {
            overlong_.emit();
        } else {
            line_.emit(next.text);
        }
    }
    delivering_ = false;
    if (inputEnded_ && !endReported_) {
        endReported_ = true;
        end_.emit();
    }
}

}  // namespace platform
