/*
 * Runs the threaded RTMP client against a server that misbehaves differently in each case, and
 * checks that the client's memory stays bounded, that it leaves quickly and that it ends up in the
 * state the case expects. A case pairs a script, run on the server's thread, with an expectation
 * checked on the test's thread after the exposure. The test waits for the script to begin, and for
 * a Connected case also for the client's own report, before the exposure starts. The client's
 * reports are gathered in Observed along the way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../HeapBytes.h"
#include "HostileMediaServer.h"
#include "platform/voice/RecordingSpeaker.h"
#include "platform/voice/ThreadedRtmpClient.h"

using namespace platform;
using platform::testing::heapBytes;
using platform::testing::HostileMediaServer;
using platform::testing::runUntil;
using namespace std::string_literals;
using Stage = HostileMediaServer::Stage;
using Peer = HostileMediaServer::Peer;

namespace {

// What the client may take up while a server turns on it, and how long leaving may take.
constexpr int64_t kMemoryBoundBytes = 16 << 20;
constexpr auto kLongestLeave = std::chrono::seconds(2);
// How long the client is left with the server before it leaves.
constexpr int kExposureMs = 1500;

// An AMF0 value nested deeper than any stack holds: arrays of one array each.
std::string deepValue() {
    // Each level takes five bytes, an array marker and a count of one, so the whole value is only
    // 250,001 bytes long despite its depth.
    constexpr int kDepth = 50000;
    std::string value;
    for (int level = 0; level < kDepth; ++level) {
        value += "\x0a\x00\x00\x00\x01"s;
    }
    return value + "\x05"s;
}

// An onStatus command with the number 0 and a null. It stops there so that a case can append a
// further value.
const std::string kStatus = "\x02\x00\x08onStatus\x00\0\0\0\0\0\0\0\0\x05"s;

struct Observed {
    std::vector<RtmpClient::Status> statuses;
    std::vector<RtmpClient::ErrorKind> errors;
    // Looks through the whole history, so a status counts even if another followed it.
    bool reported(RtmpClient::Status status) const {
        return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
    }
};

struct HostileCase {
    const char* name;
    Stage stage;
    HostileMediaServer::Script script;
    // What the client is left with after the exposure, besides a bounded memory and a quick
    // leave.
    std::function<void(const Observed&, const RtmpClient&)> expect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.name;
}

// The history is checked too, because connected() alone tells only the state at the end.
void staysConnected(const Observed& observed, const RtmpClient& client) {
    EXPECT_TRUE(client.connected());
    EXPECT_FALSE(observed.reported(RtmpClient::Status::Closed));
}

// For handshakes that never finish: the client must have reported neither success nor closing by
// the end of the exposure.
void staysWaiting(const Observed& observed, const RtmpClient&) {
    EXPECT_TRUE(observed.statuses.empty());
}

// One byte of what the server would say every two seconds.
void trickle(Peer& peer, const std::string& bytes) {
    // The pause is longer than the exposure, so the client leaves with most of the bytes unsent. A
    // false from send or pause ends the script early, which lets the server's destructor join its
    // thread.
    for (const char byte : bytes) {
        if (!peer.send(std::string(1, byte)) || !peer.pause(2000)) {
            return;
        }
    }
}

const std::vector<HostileCase>& hostileCases() {
    static const std::vector<HostileCase> cases = {
        {"ADeepValueInTheConnectResult", Stage::Handshaken,
         [](Peer& peer) {
             // Stands in for the _result the server would send at the Connected stage: the same
             // name and number 1, but with the deep value in place of the two nulls.
             peer.send(HostileMediaServer::command("\x02\x00\x07_result\x00\x3f\xf0\0\0\0\0\0\0"s +
                                                   deepValue()));
         },
         [](const Observed& observed, const RtmpClient&) {
             EXPECT_FALSE(observed.reported(RtmpClient::Status::Connected));
         }},
        {"ADeepValueInAStatus", Stage::Connected,
         [](Peer& peer) { peer.send(HostileMediaServer::command(kStatus + deepValue())); },
         staysConnected},
        {"AnEmptyWindowAcknowledgementSize", Stage::Connected,
         [](Peer& peer) {
             // A window size takes four bytes and this message has none. The command behind it
             // gives the client more to read after the empty body.
             peer.send(HostileMediaServer::message(2, 5, 0, "") +
                       HostileMediaServer::command(kStatus));
         },
         staysConnected},
        {"AnEmptyPeerBandwidth", Stage::Connected,
         [](Peer& peer) {
             peer.send(HostileMediaServer::message(2, 6, 0, "") +
                       HostileMediaServer::command(kStatus));
         },
         staysConnected},
        {"AChunkSizeOfZeroThenACommand", Stage::Connected,
         [](Peer& peer) {
             // Type 1 sets the chunk size, here to 0. Chunks of no bytes could never complete a
             // message, so this case expects the client to close the connection.
             peer.send(HostileMediaServer::message(2, 1, 0, std::string(4, '\0')) +
                       HostileMediaServer::command(kStatus));
         },
         [](const Observed& observed, const RtmpClient& client) {
             EXPECT_TRUE(observed.reported(RtmpClient::Status::Closed));
             EXPECT_FALSE(client.connected());
         }},
        {"OneByteEveryTwoSecondsOfTheHandshake", Stage::Accepted,
         [](Peer& peer) { trickle(peer, "\x03"s + std::string(3072, '\0')); }, staysWaiting},
        {"OneByteEveryTwoSecondsOfACommand", Stage::Connected,
         [](Peer& peer) { trickle(peer, HostileMediaServer::command(kStatus)); }, staysConnected},
        {"AFloodOfSound", Stage::Connected,
         [](Peer& peer) {
             // Each message has 61 bytes of body and fits in one chunk. The batch is repeated
             // without a pause, so a client that queued sound without limit would keep growing for
             // the whole exposure.
             std::string batch;
             for (int tag = 0; tag < 1000; ++tag) {
                 batch += HostileMediaServer::message(4, 8, 1, "\xb2"s + std::string(60, '\x5a'));
             }
             while (peer.send(batch)) {
             }
         },
         staysConnected},
        {"ASilentHandshake", Stage::Accepted, [](Peer&) {}, staysWaiting},
        {"AHundredUnfinishedMessagesOfSixteenMegabytes", Stage::Connected,
         [](Peer& peer) {
             // Each message declares 16 MiB less one byte, but only 1 MiB of it follows before the
             // next chunk stream starts. Over the 100 streams, 4 to 103, that is over 1.5 GiB
             // declared and 100 MiB sent, so neither reserving the declared sizes nor keeping all
             // the parts would fit the memory bound.
             constexpr uint32_t kDeclared = 0xFFFFFF;
             const std::string part(1 << 20, '\x11');
             for (uint32_t chunkStream = 4; chunkStream < 104; ++chunkStream) {
                 if (!peer.send(
                         HostileMediaServer::message(chunkStream, 9, 1, part, 128, kDeclared))) {
                     return;
                 }
             }
         },
         [](const Observed&, const RtmpClient&) {}},
        {"Garbage", Stage::Connected,
         [](Peer& peer) {
             // The fixed seed gives the same bytes in each run, so a failure can be repeated. The
             // 256 blocks of 64 KiB come to 16 MiB at most.
             std::mt19937 random(33);
             std::string block(1 << 16, '\0');
             for (int round = 0; round < 256; ++round) {
                 for (char& byte : block) {
                     byte = static_cast<char>(random());
                 }
                 if (!peer.send(block)) {
                     return;
                 }
             }
         },
         [](const Observed&, const RtmpClient&) {}},
    };
    return cases;
}

struct HostileMediaServerTest : ::testing::TestWithParam<HostileCase> {
    RealClock clock;
    // Built from clock, which must stay declared above it: members are initialised in order of
    // declaration and destroyed in reverse.
    EventLoop loop{clock};
};

TEST_P(HostileMediaServerTest, TheClientHoldsOutWithBoundedMemoryAndLeavesAtOnce) {
    const HostileCase& hostile = GetParam();
    // Measured before the server and the client exist, so what either of them holds counts towards
    // the growth.
    const int64_t heapBefore = heapBytes();
    HostileMediaServer server(hostile.stage, hostile.script);
    // Declared before the client, whose listener refers to it, so it outlives the client even when
    // a failed ASSERT returns early.
    Observed observed;
    auto client = std::make_unique<ThreadedRtmpClient>(loop, std::make_shared<RecordingSpeaker>());
    client->setListener({[&](RtmpClient::Status status) { observed.statuses.push_back(status); },
                         [&](RtmpClient::ErrorKind kind) { observed.errors.push_back(kind); }});
    client->connect(server.roomUrl(), {1001.0, "1.00"s});
    ASSERT_TRUE(runUntil(loop, [&] { return server.scriptStarted(); }));
    if (hostile.stage == Stage::Connected) {
        // The script may already have broken the connection it accepted.
        ASSERT_TRUE(
            runUntil(loop, [&] { return observed.reported(RtmpClient::Status::Connected); }));
        client->openStreams(500);
        client->play("512_17");
    }
    // The condition never holds, so this runs the loop for the full exposure.
    runUntil(
        loop, [] { return false; }, kExposureMs);

    // The expectation and the memory are checked before close(), which would change the
    // connection's state and hide how the client fared.
    hostile.expect(observed, *client);
    EXPECT_LT(heapBytes() - heapBefore, kMemoryBoundBytes);
    // The time covers both close() and the destructor, so a wait in either counts.
    const auto leaving = std::chrono::steady_clock::now();
    client->close();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - leaving, kLongestLeave);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the name given to a new case.
INSTANTIATE_TEST_SUITE_P(Cases, HostileMediaServerTest, ::testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
