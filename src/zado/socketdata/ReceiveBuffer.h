#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zado::socketdata {

// The bytes that one game-socket connection has delivered and that are not yet cut into
// messages. Each message ends with "</over>"; the text before the marker is decoded as UTF-8
// (invalid sequences become U+FFFD) and trimmed. A read may end anywhere, also inside a
// character: the rest waits for the next read. A new connection takes a new buffer.
class ReceiveBuffer {
public:
    static constexpr std::string_view END_MARKER = "</over>";
    // The most bytes one message may hold before its end marker, however the reads fall.
    static constexpr std::size_t DEFAULT_LIMIT = 1024 * 1024;

    struct Cut {
        // The complete messages of this read, in order; empty texts are left out.
        std::vector<std::string> messages;
        // True when a message outgrew the limit, ended or still waiting for its end marker: the
        // connection must end as if the server had closed it. That message and every byte after
        // it are dropped.
        bool overflow = false;
    };

    explicit ReceiveBuffer(std::size_t limit = DEFAULT_LIMIT) : limit_(limit) {}

    Cut append(std::string_view bytes);
    std::size_t pendingBytes() const { return pending_.size(); }

private:
    static std::string decodeMessage(std::string_view bytes);

    std::size_t limit_;
    std::string pending_;
};

}  // namespace zado::socketdata
