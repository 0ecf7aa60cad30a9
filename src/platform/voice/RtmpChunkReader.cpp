/*
 * Splits a byte stream into chunks and joins their payloads into messages, alternating between two
 * states. While current_ is null, read gathers bytes in header_ until readHeader can parse them;
 * then current_ points at the chunk's stream and takePayload runs until chunkLeft_ is 0.
 * finishChunk hands on a completed message unless control consumes it. The state lasts between
 * calls, so input may be cut at any byte, and a failure stops the reader for good.
 */
#include "platform/voice/RtmpChunkReader.h"

#include <algorithm>
#include <array>

#include "platform/bytes/BigEndian.h"

namespace platform {

namespace {

// The message header's length for each of the four chunk formats.
constexpr std::array<std::size_t, 4> kMessageHeaderBytes = {11, 7, 3, 0};
constexpr uint32_t kExtendedTimestamp = 0xFFFFFF;
constexpr uint32_t kChunkSizeMask = 0x7FFFFFFF;
constexpr std::size_t kControlBytes = 4;

// The message stream id is the one header field sent low byte first.
uint32_t littleEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

}  // namespace

bool RtmpChunkReader::read(std::span<const uint8_t> bytes, std::vector<RtmpMessage>& arrived) {
    std::size_t at = 0;
    while (failure_.empty() && at < bytes.size()) {
        if (current_ != nullptr) {
            takePayload(bytes, at);
            if (chunkLeft_ == 0) {
                finishChunk(arrived);
            }
            continue;
        }
        // One byte at a time, so that header_ never swallows payload.
        header_.push_back(bytes[at++]);
        switch (readHeader()) {
            case Header::Incomplete:
                break;
            case Header::Broken:
                return false;
            case Header::Read:
                header_.clear();
                // A message of length 0 has no payload to wait for; without this it would arrive
                // only with the next byte.
                if (chunkLeft_ == 0) {
                    finishChunk(arrived);
                }
                break;
        }
    }
    return failure_.empty();
}

// Parses from the start again after each added byte, so it must leave streams_ untouched until the
// whole header is there.
RtmpChunkReader::Header RtmpChunkReader::readHeader() {
    const std::span<const uint8_t> header(header_);
    const int format = header[0] >> 6;
    uint32_t id = header[0] & 0x3F;
    std::size_t at = 1;
    if (id < 2) {
        // Ids from 64 on take one more byte, or two, low byte first.
        at += id + 1;
        if (header.size() < at) {
            return Header::Incomplete;
        }
        // With low bits 0, a next byte of 10 gives 64 + 10 = 74; with low bits 1, bytes 10 and 1
        // give 64 + 10 + 256 = 330.
        id = 64 + header[1] + (at == 3 ? header[2] * 256u : 0);
    }
    const std::size_t fieldsEnd = at + kMessageHeaderBytes[format];
    if (header.size() < fieldsEnd) {
        return Header::Incomplete;
    }
    auto found = streams_.find(id);
    if (found == streams_.end()) {
        if (format != 0) {
            fail("a chunk continues a chunk stream that never began");
            return Header::Broken;
        }
        if (streams_.size() >= kMostChunkStreams) {
            fail("too many chunk streams");
            return Header::Broken;
        }
    }
    const uint32_t field = format < 3 ? readBigEndian(header, at, 3) : 0;
    // A field of all ones says that the time follows in 4 more bytes. Format 3 has no time field,
    // so it goes by the last header of its chunk stream.
    const bool extended = format < 3 ? field == kExtendedTimestamp
                                     : found != streams_.end() && found->second.extended;
    if (header.size() < fieldsEnd + (extended ? 4 : 0)) {
        return Header::Incomplete;
    }
    ChunkStream& stream = found == streams_.end() ? streams_[id] : found->second;
    const uint32_t time = extended ? readBigEndian(header, fieldsEnd, 4) : field;
    // Format 3 continues an unfinished message; with none waiting, it begins a new one with the
    // previous length, type and stream id.
    const bool continuing = format == 3 && stream.received > 0;
    if (!continuing) {
        // A new header drops whatever the chunk stream had not finished.
        stream.received = 0;
        stream.body.clear();
        if (format <= 1) {
            stream.length = readBigEndian(header, at + 3, 3);
            stream.type = header[at + 6];
        }
        if (format == 0) {
            stream.streamId = littleEndian32(header, at + 7);
            stream.timestamp = time;
            stream.delta = 0;
        } else {
            // Format 3 repeats the last delta: with a delta of 20, 1000 becomes 1020.
            stream.delta = format < 3 ? time : stream.delta;
            stream.timestamp += stream.delta;
        }
        stream.extended = extended;
    }
    // A std::map does not move its entries on insertion, so the pointer holds across calls.
    current_ = &stream;
    // A message of 300 bytes at chunk size 128 comes as 128, 128 and 44.
    chunkLeft_ = std::min(chunkSize_, stream.length - stream.received);
    return Header::Read;
}

void RtmpChunkReader::takePayload(std::span<const uint8_t> bytes, std::size_t& at) {
    const auto count = static_cast<uint32_t>(std::min<std::size_t>(chunkLeft_, bytes.size() - at));
    // A message that is too long is still counted below, which keeps the reader in step with the
    // chunk borders.
    if (current_->length <= kMostMessageBytes) {
        current_->body.insert(current_->body.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                              bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
    at += count;
    current_->received += count;
    chunkLeft_ -= count;
}

void RtmpChunkReader::finishChunk(std::vector<RtmpMessage>& arrived) {
    ChunkStream& stream = *current_;
    // Cleared first, so the next byte is read as a header even when the message goes on; chunks of
    // other streams may come in between.
    current_ = nullptr;
    if (stream.received < stream.length) {
        return;
    }
    stream.received = 0;
    if (stream.length > kMostMessageBytes) {
        return;
    }
    RtmpMessage message{stream.type, stream.streamId, stream.timestamp, std::move(stream.body)};
    stream.body = {};
    if (!control(message)) {
        arrived.push_back(std::move(message));
    }
}

// True means the message was consumed here, even if it broke the stream.
bool RtmpChunkReader::control(const RtmpMessage& message) {
    if (message.type != kSetChunkSize && message.type != kAbort) {
        return false;
    }
    if (message.body.size() < kControlBytes) {
        fail("a chunk control message that cannot be read");
        return true;
    }
    const uint32_t value = readBigEndian(message.body, 0, kControlBytes);
    if (message.type == kSetChunkSize) {
        // The new size counts from the next chunk header on. At 0 no chunk could carry payload and
        // no message would ever finish.
        chunkSize_ = value & kChunkSizeMask;
        if (chunkSize_ == 0) {
            fail("a chunk size of 0");
        }
    } else if (auto aborted = streams_.find(value); aborted != streams_.end()) {
        // With received at 0, the next chunk on that stream begins a message. An abort for an
        // unknown id does nothing.
        aborted->second.received = 0;
        aborted->second.body.clear();
    }
    return true;
}

// A non-empty failure_ is what stops read, so the reason must not be empty.
void RtmpChunkReader::fail(std::string why) {
    failure_ = std::move(why);
}

}  // namespace platform
