/*
 * Drives the RTMP chunk reader with prepared byte streams and checks the messages it puts
 * together. The bytes come from the hostile media server's builders or from literal strings;
 * feed() slices them, passes the slices to the reader and gathers the outcome in one Read. A
 * reader keeps its chunk size, its headers and its half-read messages from one feed to the next,
 * so a test that feeds twice builds on what the first feed left. The last test covers streams
 * after which the reader stays refused.
 */
#include "platform/voice/RtmpChunkReader.h"

#include <gtest/gtest.h>

#include <string>

#include "HostileMediaServer.h"

using namespace platform;
using platform::testing::HostileMediaServer;
using namespace std::string_literals;

namespace {

// The outcome of one feed: ok turns false at the first slice the reader refuses, and messages
// gathers what the accepted slices before it completed.
struct Read {
    bool ok = true;
    std::vector<RtmpMessage> messages;
};

// Feeds the bytes in pieces of the given size, as the socket may hand them over.
Read feed(RtmpChunkReader& reader, const std::string& bytes, std::size_t piece = SIZE_MAX) {
    Read result;
    // With the default piece, substr clamps to the whole string and the step takes the index to
    // SIZE_MAX, which ends the loop after one pass. An empty string makes no call to the reader at
    // all and counts as ok.
    for (std::size_t at = 0; at < bytes.size() && result.ok; at += piece) {
        const std::string part = bytes.substr(at, piece);
        result.ok = reader.read(
            std::span(reinterpret_cast<const uint8_t*>(part.data()), part.size()), result.messages);
    }
    return result;
}

std::string bodyOf(const RtmpMessage& message) {
    return std::string(message.body.begin(), message.body.end());
}

std::string chunkSize(uint32_t size) {
    // RTMP keeps chunk stream 2 and message stream 0 for protocol control messages, and this one's
    // body is the size in four bytes, high byte first.
    return HostileMediaServer::message(2, RtmpChunkReader::kSetChunkSize, 0,
                                       HostileMediaServer::bigEndian(size, 4));
}

TEST(RtmpChunkReaderTest, MessagesComeWholeFromInterleavedChunksInAnyPieces) {
    const std::string first(300, 'a');
    const std::string second(200, 'b');
    const std::string one = HostileMediaServer::message(3, 20, 0, first);
    const std::string two = HostileMediaServer::message(4, 8, 7, second);
    // The first chunk of each, then the rest of each in turn (chunks of 128 + a 12-byte
    // header, continuations of one byte's header).
    const std::string interleaved = one.substr(0, 140) + two.substr(0, 140) + one.substr(140) +
                                    two.substr(140) + HostileMediaServer::message(4, 8, 7, "");
    // Slices of one byte stop the reader inside headers as well as bodies, so it must resume from
    // any position; the full length covers the opposite case, several messages out of one call.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, interleaved.size()}) {
        RtmpChunkReader reader;
        const Read read = feed(reader, interleaved, piece);
        ASSERT_TRUE(read.ok) << piece;
        ASSERT_EQ(read.messages.size(), 3u) << piece;
        // Messages come in the order in which they are completed: the last chunks of the 300-byte
        // message arrive before the last 72 bytes of the other.
        EXPECT_EQ(read.messages[0].type, 20);
        EXPECT_EQ(bodyOf(read.messages[0]), first);
        EXPECT_EQ(read.messages[1].streamId, 7u);
        EXPECT_EQ(bodyOf(read.messages[1]), second);
        // A message of length 0 is complete with its header and must not wait for a payload byte.
        EXPECT_TRUE(read.messages[2].body.empty());
    }
}

TEST(RtmpChunkReaderTest, ANewChunkSizeAndExtendedTimestampsAreFollowed) {
    RtmpChunkReader reader;
    // 300 bytes in one chunk of the new size, timestamp 0x01000000 in the extended field.
    const std::string body(300, 'x');
    // Three 0xff bytes in the timestamp field announce the extended one after the header; 0x00012c
    // is the length 300 and 0x14 the message type 20.
    const std::string extended =
        "\x03\xff\xff\xff\x00\x01\x2c\x14\x00\x00\x00\x00"s + "\x01\x00\x00\x00"s + body;
    const Read read = feed(reader, chunkSize(4096) + extended);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].timestamp, 0x01000000u);
    EXPECT_EQ(bodyOf(read.messages[0]), body);

    // Back at 128 bytes a chunk, the continuation repeats the extended timestamp.
    const std::string split = "\x03\xff\xff\xff\x00\x00\x82\x14\x00\x00\x00\x00"s +
                              "\x01\x00\x00\x00"s + std::string(128, 'y') + "\xc3"s +
                              "\x01\x00\x00\x00"s + "yy"s;
    // The same reader still has 4096 set until the control message puts it back to 128. The length
    // 0x82 is 130, so two bytes are left for the continuation, and slices of five also cut through
    // the timestamps.
    const Read again = feed(reader, chunkSize(128) + split, 5);
    ASSERT_TRUE(again.ok);
    ASSERT_EQ(again.messages.size(), 1u);
    // Were the repeated timestamp taken as payload, the body would end in 0x01 0x00 instead of the
    // last two letters.
    EXPECT_EQ(bodyOf(again.messages[0]), std::string(130, 'y'));
}

TEST(RtmpChunkReaderTest, AnOverlongMessageIsReadPastAndAnAbortDropsWhatCameSoFar) {
    RtmpChunkReader reader;
    // One byte over the limit is enough to have the message left out, yet its chunks must still be
    // consumed, or the reader would lose its place in the stream.
    const std::string overlong(RtmpChunkReader::kMostMessageBytes + 1, 'z');
    // A message cut off after its first chunk.
    const std::string aborted =
        HostileMediaServer::message(5, 20, 0, std::string(128, 'p'), 128, 200) +
        HostileMediaServer::message(2, RtmpChunkReader::kAbort, 0,
                                    HostileMediaServer::bigEndian(5, 4));
    // After the abort the chunk stream's next chunk starts a new message of the same header.
    const std::string restart = "\xc5"s + std::string(128, 'r') + "\xc5"s + std::string(72, 'r');
    // The abort has to discard the 128 bytes held for chunk stream 5. If they stayed, the first 72
    // bytes of the restart would fill up the 200 and give a mixed body. The closing message shows
    // that chunk stream 3 still works after the overlong one.
    const Read read = feed(reader, HostileMediaServer::message(3, 20, 0, overlong) + aborted +
                                       restart + HostileMediaServer::message(3, 20, 0, "next"));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.messages.size(), 2u);
    EXPECT_EQ(bodyOf(read.messages[0]), std::string(200, 'r'));
    EXPECT_EQ(bodyOf(read.messages[1]), "next");
}

TEST(RtmpChunkReaderTest, AStreamThatCannotGoOnIsRefused) {
    std::string manyStreams;
    // The ids run from 3 to 3 + kMostChunkStreams inclusive, one chunk stream more than the limit.
    for (uint32_t id = 3; id < 3 + RtmpChunkReader::kMostChunkStreams + 1; ++id) {
        manyStreams += HostileMediaServer::message(id, 8, 1, "");
    }
    // A header byte of 0xc3 or 0x43 leaves out fields that are taken from an earlier header on the
    // same chunk stream, and here there is none. The 0xc3 has a literal of its own because a, b
    // and c are hex digits and would be drawn into the escape.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"a chunk size of 0", chunkSize(0) + HostileMediaServer::message(3, 20, 0, "x")},
        {"a chunk size cut short", HostileMediaServer::message(2, 1, 0, "\x00\x10"s)},
        {"a continuation of a stream that never began",
         "\xc3"
         "abc"s},
        {"a short header of a stream that never began", "\x43\x00\x00\x00\x00\x00\x01\x14x"s},
        {"too many chunk streams", manyStreams},
    };
    for (const auto& [why, bytes] : broken) {
        RtmpChunkReader reader;
        EXPECT_FALSE(feed(reader, bytes).ok) << why;
        EXPECT_FALSE(reader.failure().empty()) << why;
        std::vector<RtmpMessage> after;
        // Even an empty read is refused afterwards: the failure sticks, since the next chunk
        // boundary is no longer known.
        EXPECT_FALSE(reader.read(std::span<const uint8_t>(), after)) << why;
    }
}

}  // namespace
