#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/Bytes.h"

namespace platform {

// One whole RTMP message.
struct RtmpMessage {
    uint8_t type = 0;
    uint32_t streamId = 0;
    uint32_t timestamp = 0;
    Bytes body;
};

// Puts the messages of the server's chunk stream back together, bytes in whatever pieces the
// socket gives them. It keeps the chunk size and the aborts to itself. The server is not
// trusted, so what it holds is bounded: at most kMostChunkStreams chunk streams, and of a
// message only what fits in kMostMessageBytes (a longer one is read past and dropped), so a
// connection holds at most kMostChunkStreams * kMostMessageBytes of unfinished messages.
class RtmpChunkReader {
public:
    static constexpr uint32_t kMostMessageBytes = 64 * 1024;
    static constexpr std::size_t kMostChunkStreams = 16;
    static constexpr uint8_t kSetChunkSize = 1;
    static constexpr uint8_t kAbort = 2;

    // Adds the whole messages among the bytes to arrived; false when the stream broke, after
    // which the reader takes nothing more and failure() says why.
    bool read(std::span<const uint8_t> bytes, std::vector<RtmpMessage>& arrived);
    const std::string& failure() const { return failure_; }

private:
    struct ChunkStream {
        uint32_t timestamp = 0;
        uint32_t delta = 0;
        uint32_t length = 0;
        uint8_t type = 0;
        uint32_t streamId = 0;
        bool extended = false;
        // How much of the message has come; its body when it is short enough to keep.
        uint32_t received = 0;
        Bytes body;
    };
    enum class Header { Incomplete, Read, Broken };

    Header readHeader();
    void takePayload(std::span<const uint8_t> bytes, std::size_t& at);
    void finishChunk(std::vector<RtmpMessage>& arrived);
    bool control(const RtmpMessage& message);
    void fail(std::string why);

    std::map<uint32_t, ChunkStream> streams_;
    Bytes header_;
    ChunkStream* current_ = nullptr;
    uint32_t chunkLeft_ = 0;
    uint32_t chunkSize_ = 128;
    std::string failure_;
};

}  // namespace platform
