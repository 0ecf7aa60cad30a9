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
    if (count < 0) {
        if (errno == EINTR || errno == EAGAIN) {
            return;
        }
        ZADO_LOG(Warning, "reading commands failed, errno " << errno);
        end();
        return;
    }
    if (count == 0) {
        end();
        return;
    }
    take(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
}

void LineReader::take(std::string_view bytes) {
    while (!bytes.empty() && !ended_) {
        const auto newline = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, newline);
        if (!discarding_) {
            if (pending_.size() + piece.size() > maxLineBytes_) {
                discarding_ = true;
                pending_.clear();
                overlong_.emit();
            } else {
                pending_.append(piece);
            }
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
    std::string line = std::move(pending_);
    pending_.clear();
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    line_.emit(line);
}

void LineReader::end() {
    if (ended_) {
        return;
    }
    watch_.reset();
    if (!pending_.empty() && !discarding_) {
        finishLine();
    }
    ended_ = true;
    end_.emit();
}

}  // namespace platform
