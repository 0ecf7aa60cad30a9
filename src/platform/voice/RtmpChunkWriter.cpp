/*
 * Cuts one message into chunks appended to the caller's buffer: a full 12-byte header, up to 128
 * bytes of body, then a one-byte header before each further piece. A 300-byte body goes out as
 * 128, 128 and 44 bytes, 314 in all. Both range checks throw before the buffer is touched.
 */
#include "platform/voice/RtmpChunkWriter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/bytes/BigEndian.h"

namespace platform {

namespace {

constexpr uint32_t kExtendedTimestamp = 0xFFFFFF;
constexpr std::size_t kLongestMessage = 0xFFFFFF;
constexpr uint8_t kContinuation = 3 << 6;

// The client speaks on the few chunk streams that fit in one byte.
void appendBasicHeader(Bytes& out, uint8_t format, uint32_t chunkStream) {
    if (chunkStream < 2 || chunkStream > 63) {
        throw std::invalid_argument("chunk stream out of range");
    }
    out.push_back(static_cast<uint8_t>(format | chunkStream));
}

}  // namespace

void RtmpChunkWriter::append(Bytes& out, uint32_t chunkStream, uint8_t type, uint32_t streamId,
                             uint32_t timestamp, std::span<const uint8_t> body) {
    if (body.size() > kLongestMessage) {
        throw std::length_error("RTMP message too long");
    }
    // 0xFFFFFF in the three-byte field means that the real timestamp follows, so a timestamp of
    // exactly that value has to be extended too.
    const bool extended = timestamp >= kExtendedTimestamp;
    appendBasicHeader(out, 0, chunkStream);
    appendBigEndian(out, extended ? kExtendedTimestamp : timestamp, 3);
    appendBigEndian(out, static_cast<uint32_t>(body.size()), 3);
    out.push_back(type);
    // Unlike the other numbers of the header, the stream id goes lowest byte first.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(streamId >> shift));
    }
    for (std::size_t at = 0;; at += kChunkSize) {
        // Continuation chunks repeat the extended timestamp after their one-byte header.
        if (extended) {
            appendBigEndian(out, timestamp, 4);
        }
        const std::size_t count = std::min(kChunkSize, body.size() - at);
        out.insert(out.end(), body.begin() + static_cast<std::ptrdiff_t>(at),
                   body.begin() + static_cast<std::ptrdiff_t>(at + count));
        if (at + count >= body.size()) {
            return;
        }
        appendBasicHeader(out, kContinuation, chunkStream);
    }
}

}  // namespace platform
