/*
 * Runs the threaded RTMP client against nginx, against a scripted server and against bare sockets,
 * and checks what its listener is told and what its speaker receives. Statuses and errors arrive
 * while the test runs the event loop, so nearly each wait goes through runUntil. Sound is measured
 * at the recording speaker by sample count, peak and pitch. In the nginx tests connect() must come
 * first, as it opens the streams that publishing and playing use; without a usable nginx they are
 * skipped.
 */
#include "platform/voice/ThreadedRtmpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "../net/LoopbackPeer.h"
#include "HostileMediaServer.h"
#include "NginxRtmpServer.h"
#include "platform/voice/RecordingSpeaker.h"
#include "platform/voice/RtmpSession.h"
#include "platform/voice/ToneMicrophone.h"

using namespace platform;
using platform::testing::runUntil;
using namespace std::string_literals;

namespace {

// A client with the statuses and errors it reported.
struct ObservedClient {
    explicit ObservedClient(EventLoop& loop)
        : speaker(std::make_shared<RecordingSpeaker>()), client(loop, speaker) {
        // Both callbacks hold this object's address, so it has to stay where it was built.
        client.setListener({[this](RtmpClient::Status status) { statuses.push_back(status); },
                            [this](RtmpClient::ErrorKind kind) { errors.push_back(kind); }});
    }
    bool reported(RtmpClient::Status status) const {
        return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
    }

    // Declared before the client because the client's constructor is handed it; members are built
    // in the order of declaration.
    std::shared_ptr<RecordingSpeaker> speaker;
    ThreadedRtmpClient client;
    std::vector<RtmpClient::Status> statuses;
    std::vector<RtmpClient::ErrorKind> errors;
};

std::string loopbackRoom(int port) {
    return "rtmp://127.0.0.1:" + std::to_string(port) + "/app/room";
}

const std::vector<AmfValue> kConnectArguments = {1001.0, std::string("1.00")};
constexpr int kBufferMs = 500;
// A third of a second of sound at 16 kHz.
constexpr int64_t kAudibleSamples = 16000 / 3;
// About 9 per cent of the 16-bit full scale: well above silence and well below a tone at half
// scale.
constexpr int kToneFloor = 3000;

struct ThreadedRtmpClientTest : ::testing::Test {
    // The loop refers to the clock, so the clock is declared first and destroyed last.
    RealClock clock;
    EventLoop loop{clock};
};

struct ThreadedRtmpClientWithNginxTest : ThreadedRtmpClientTest {
    void SetUp() override {
        const std::string why = server.start();
        if (!why.empty()) {
            // A skip in SetUp keeps the test body from running, and the server's destructor still
            // removes whatever start() had created.
            GTEST_SKIP() << "no media server for the voice tests: " << why;
        }
    }
    void connect(ObservedClient& side) {
        // Without this, a second connect on the same client would find the old Connected at once
        // and not wait for the new one.
        side.statuses.clear();
        side.client.connect(server.roomUrl(17), kConnectArguments);
        ASSERT_TRUE(runUntil(loop, [&] { return !side.statuses.empty(); }));
        ASSERT_EQ(side.statuses.front(), RtmpClient::Status::Connected);
        ASSERT_TRUE(side.client.connected());
        // Streams belong to a connection, so they are opened again after each connect.
        side.client.openStreams(kBufferMs);
    }
    void publishTone(ObservedClient& side) {
        side.client.attachMicrophone(std::make_shared<ToneMicrophone>());
        side.client.publishLive("512_17");
    }
    // Both connected, the publisher's tone on air and the listener playing it.
    void talk(ObservedClient& publisher, ObservedClient& listener) {
        connect(publisher);
        connect(listener);
        publishTone(publisher);
        listener.client.play("512_17");
    }
    bool hears(ObservedClient& side, int64_t samples = kAudibleSamples) {
        // Counting from the present total makes this a test of sound that still arrives. Silent
        // samples count as well, so a muted stream passes; loudness is checked separately by the
        // peak.
        const int64_t before = side.speaker->sampleCount();
        return runUntil(
            loop, [&] { return side.speaker->sampleCount() - before >= samples; }, 10000);
    }

    // Hears sound, then a whole pitch window more, past the codec's start: the tone's pitch.
    void hearsTheTone(ObservedClient& side) {
        ASSERT_TRUE(hears(side));
        // The second wait is as long as the pitch window, so nothing from before the first wait
        // ended is left in the measurement.
        ASSERT_TRUE(hears(side, RecordingSpeaker::kPitchWindowSamples));
        EXPECT_NEAR(side.speaker->frequencyHz(), ToneMicrophone::kFrequencyHz, 5);
    }

    platform::testing::NginxRtmpServer server;
};

TEST_F(ThreadedRtmpClientWithNginxTest, ThePlayerHearsTheToneThatThePublisherSends) {
    ObservedClient publisher(loop);
    ObservedClient listener(loop);
    talk(publisher, listener);

    hearsTheTone(listener);
    EXPECT_GT(listener.speaker->peak(), kToneFloor);
    // The publisher plays no stream, so its own tone must not come back to it.
    EXPECT_EQ(publisher.speaker->sampleCount(), 0);
    EXPECT_TRUE(listener.errors.empty());
}

TEST_F(ThreadedRtmpClientWithNginxTest, APlayerOnAirIsHeardAndPlaysAgainWhenHeGoesOff) {
    // At a table everybody plays before a turn comes: the listener the stream that is to come,
    // the speaker another one; nginx holds one stream per connection.
    ObservedClient speaker(loop);
    ObservedClient listener(loop);
    connect(speaker);
    connect(listener);
    // Both clients play a name that nobody publishes yet, then change to another on the same
    // connection.
    listener.client.play("0_17");
    speaker.client.play("0_17");
    // A condition that is never true turns runUntil into a plain wait with the loop running; its
    // result is of no interest here.
    runUntil(
        loop, [] { return false; }, 300);
    listener.client.play("512_17");
    speaker.client.play("513_17");
    speaker.client.setPlayVolume(0);
    publishTone(speaker);
    hearsTheTone(listener);

    // Off air, the speaker's play stream takes up the stream it played before.
    speaker.client.closePublish();
    speaker.client.setPlayVolume(1);
    listener.client.attachMicrophone(std::make_shared<ToneMicrophone>());
    // The listener now publishes the name the speaker last asked for before going on air. No new
    // play call is made for the speaker, so hearing the tone shows that closePublish let the
    // earlier request take effect again.
    listener.client.publishLive("513_17");
    hearsTheTone(speaker);
}

TEST_F(ThreadedRtmpClientWithNginxTest, AMutedPlayStreamReceivesSilenceAndTheVolumeComesBack) {
    ObservedClient publisher(loop);
    ObservedClient listener(loop);
    // Set before there is a connection or a play stream, the volume has to be kept and applied
    // once the stream exists.
    listener.client.setPlayVolume(0);
    talk(publisher, listener);
    ASSERT_TRUE(hears(listener));
    // Muted sound still reaches the speaker as samples of value 0: the count grows while the peak
    // stays at 0.
    EXPECT_EQ(listener.speaker->peak(), 0);

    listener.client.setPlayVolume(1);
    ASSERT_TRUE(hears(listener));
    // The peak was 0 up to here, so a value above the floor can come from the unmuted sound alone.
    EXPECT_GT(listener.speaker->peak(), kToneFloor);
}

TEST_F(ThreadedRtmpClientWithNginxTest, TheSameClientClosesAndConnectsAgainAndPlaysAgain) {
    ObservedClient publisher(loop);
    ObservedClient listener(loop);
    talk(publisher, listener);
    ASSERT_TRUE(hears(listener));

    listener.client.releasePlay();
    listener.client.close();
    // The loop has not run since close(), so the client must answer for its new state at once and
    // not after an event.
    EXPECT_FALSE(listener.client.connected());
    EXPECT_FALSE(listener.client.hasPlayStream());
    connect(listener);
    listener.client.play("512_17");
    EXPECT_TRUE(hears(listener));
}

TEST_F(ThreadedRtmpClientWithNginxTest,
       AStoppedPublisherSendsNoMoreAndPublishesAgainOnTheSameStream) {
    ObservedClient publisher(loop);
    ObservedClient listener(loop);
    talk(publisher, listener);
    ASSERT_TRUE(hears(listener));

    publisher.client.closePublish();
    // What was on its way drains, then nothing more comes.
    runUntil(
        loop, [] { return false; }, 700);
    const int64_t afterStop = listener.speaker->sampleCount();
    runUntil(
        loop, [] { return false; }, 700);
    // Equality is strict: samples of value 0 sent on after the stop would fail it too.
    EXPECT_EQ(listener.speaker->sampleCount(), afterStop);

    // Publishing again takes a fresh microphone but no new connect or openStreams.
    publishTone(publisher);
    listener.client.play("512_17");
    EXPECT_TRUE(hears(listener));
}

TEST_F(ThreadedRtmpClientWithNginxTest, ServerCallsAndAStreamOfAnotherNameLeaveTheConnectionUp) {
    ObservedClient publisher(loop);
    ObservedClient listener(loop);
    connect(publisher);
    connect(listener);
    publishTone(publisher);
    listener.client.play("999_17");
    publisher.client.call("clearUserNetStream", {std::string("512_17")});
    runUntil(
        loop, [] { return false; }, 800);
    EXPECT_EQ(listener.speaker->sampleCount(), 0);
    EXPECT_TRUE(publisher.client.connected());
    EXPECT_TRUE(listener.client.connected());
    // One status on each side is the Connected from the start, so neither the call nor the unknown
    // name brought a Failed or Closed.
    EXPECT_TRUE(publisher.statuses.size() == 1 && listener.statuses.size() == 1);
}

TEST_F(ThreadedRtmpClientWithNginxTest, ASecondPublisherOfTheSameNameIsRefusedWithoutAnError) {
    ObservedClient publisher(loop);
    ObservedClient listener(loop);
    ObservedClient rival(loop);
    talk(publisher, listener);
    connect(rival);
    publishTone(rival);
    runUntil(
        loop, [] { return false; }, 500);
    EXPECT_TRUE(rival.errors.empty());
    // The first publisher keeps the name: its listener goes on receiving after the rival's
    // attempt.
    EXPECT_TRUE(hears(listener));
    EXPECT_TRUE(publisher.errors.empty());
}

TEST_F(ThreadedRtmpClientTest, ConnectionsThatCannotSucceedReportFailureWithoutHanging) {
    // In turn: a port where nobody listens, another scheme, a port beyond 65535, and an empty
    // host.
    const std::vector<std::string> urls = {
        loopbackRoom(platform::testing::closedPort()),
        "http://127.0.0.1/app/room",
        "rtmp://127.0.0.1:99999/app/room",
        "rtmp:///app",
    };
    for (const std::string& url : urls) {
        ObservedClient side(loop);
        side.client.connect(url, kConnectArguments);
        ASSERT_TRUE(runUntil(loop, [&] { return !side.statuses.empty(); })) << url;
        // Comparing the whole vector also excludes a second report, such as a Closed after the
        // Failed.
        EXPECT_EQ(side.statuses, std::vector{RtmpClient::Status::Failed}) << url;
        EXPECT_FALSE(side.client.connected()) << url;
    }
}

TEST_F(ThreadedRtmpClientTest, AServerNamedByItsHostNameIsLookedUpAndReached) {
    using platform::testing::HostileMediaServer;
    HostileMediaServer server(HostileMediaServer::Stage::Connected, [](auto&) {});
    ObservedClient side(loop);
    side.client.connect(server.roomUrl("localhost"), kConnectArguments);
    ASSERT_TRUE(runUntil(loop, [&] { return !side.statuses.empty(); }));
    EXPECT_EQ(side.statuses, std::vector{RtmpClient::Status::Connected});
}

TEST_F(ThreadedRtmpClientTest, PingsAreAnsweredAndWhatCameIsAcknowledged) {
    using platform::testing::HostileMediaServer;
    // A server drops a client that leaves its pings unanswered or its window unacknowledged.
    const std::string controlHeader = "\x02\x00\x00\x00"s;
    // Length 6, type 4, then event 7, the ping response, which repeats the four bytes 12 34 56 78
    // of the ping, event 6.
    const std::string pong =
        controlHeader + "\x00\x00\x06\x04\x00\x00\x00\x00\x00\x07\x12\x34\x56\x78"s;
    // The pattern stops before the body, since the acknowledged byte count depends on how much the
    // client has received.
    const std::string acknowledgement = controlHeader + "\x00\x00\x04\x03\x00\x00\x00\x00"s;
    // Atomic because the server's script sets it while the test's thread is waiting in the loop,
    // and declared before the server so that it outlives the script.
    std::atomic<bool> answered{false};
    HostileMediaServer server(HostileMediaServer::Stage::Connected, [&](auto& peer) {
        // Type 5 sets the acknowledgement window, here just 100 bytes, so that an acknowledgement
        // falls due after little traffic.
        peer.send(HostileMediaServer::message(2, 5, 0, HostileMediaServer::bigEndian(100, 4)) +
                  HostileMediaServer::message(2, 4, 0, "\x00\x06\x12\x34\x56\x78"s));
        answered = peer.receiveUntil(pong) && peer.receiveUntil(acknowledgement);
    });
    ObservedClient side(loop);
    side.client.connect(server.roomUrl(), kConnectArguments);
    EXPECT_TRUE(runUntil(loop, [&] { return answered.load(); }));
    EXPECT_TRUE(side.client.connected());
}

TEST_F(ThreadedRtmpClientTest, AServerThatAnswersTheHandshakeWithGarbageFails) {
    platform::testing::LoopbackListener server;
    ObservedClient side(loop);
    side.client.connect(loopbackRoom(server.port()), kConnectArguments);
    // The loop has not run yet: a numeric address needs no lookup, so the client's own thread can
    // dial without it.
    const int peer = server.accept();
    ASSERT_GE(peer, 0);
    // A server's part of the handshake is 1 + 2 * 1536 = 3073 bytes, so 4000 bytes leave the
    // client nothing to wait for.
    platform::testing::sendAll(peer, std::string(4000, '\x7f'));
    ::close(peer);
    ASSERT_TRUE(runUntil(
        loop, [&] { return !side.statuses.empty(); }, 15000));
    EXPECT_EQ(side.statuses, std::vector{RtmpClient::Status::Failed});
}

TEST_F(ThreadedRtmpClientTest, AServerThatNeverAnswersTheHandshakeFailsAfterTheTimeOut) {
    // The system completes TCP connections for a listening socket even if accept is not called, so
    // the client does connect and then waits for the handshake.
    platform::testing::LoopbackListener silent;
    ObservedClient side(loop);
    const auto started = std::chrono::steady_clock::now();
    side.client.connect(loopbackRoom(silent.port()), kConnectArguments);
    // The wait outlasts the client's time-out by five seconds. The check on elapsed time below
    // allows one second less than the time-out, so that rounding does not fail it.
    ASSERT_TRUE(runUntil(
        loop, [&] { return !side.statuses.empty(); }, (RtmpSession::kTimeoutSeconds + 5) * 1000));
    EXPECT_EQ(side.statuses, std::vector{RtmpClient::Status::Failed});
    EXPECT_GE(std::chrono::steady_clock::now() - started,
              std::chrono::seconds(RtmpSession::kTimeoutSeconds - 1));
}

// A command message on chunk stream 3 of stream 0, in one chunk (bodies under 128 bytes).
std::string commandChunk(const std::string& body) {
    const auto size = body.size();
    // The length takes three bytes, high byte first: the 21-byte acceptance used below gives 00 00
    // 15. The type 0x14 is 20, an AMF0 command, and four zero bytes name stream 0.
    return std::string("\x03\x00\x00\x00", 4) + char(size >> 16) + char((size >> 8) & 0xFF) +
           char(size & 0xFF) + "\x14" + std::string(4, '\0') + body;
}

TEST_F(ThreadedRtmpClientTest, UnreadableCommandsAreReportedAndTheServerGoingAwayClosesTheLink) {
    platform::testing::LoopbackListener server;
    ObservedClient side(loop);
    side.client.connect(loopbackRoom(server.port()), kConnectArguments);
    const int peer = server.accept();
    ASSERT_GE(peer, 0);
    // The handshake: the version and the server's two blocks, answered by the client's own.
    platform::testing::sendAll(peer, std::string("\x03", 1) + std::string(2 * 1536, '\0'));
    std::string received;
    ASSERT_TRUE(runUntil(loop, [&] {
        // Bytes are collected across passes because the command can arrive split. The word stands
        // at the start of the first chunk's body, so no chunk header falls inside it.
        received += platform::testing::receiveAvailable(peer);
        return received.find("connect") != std::string::npos;
    }));
    // The answer repeats transaction 1, the number connect was sent with, and has null for both
    // the properties and the information.
    const std::string accepted = "\x02\x00\x07_result\x00\x3f\xf0\0\0\0\0\0\0\x05\x05"s;
    platform::testing::sendAll(peer, commandChunk(accepted));
    ASSERT_TRUE(runUntil(loop, [&] { return side.client.connected(); }));

    // A number cut short, and a command whose name is not a text.
    platform::testing::sendAll(peer, commandChunk("\x02\x00\x04oops\x00\x3f"s));
    platform::testing::sendAll(peer, commandChunk("\x00\x3f\xf0\0\0\0\0\0\0"s));
    ASSERT_TRUE(runUntil(loop, [&] { return side.errors.size() == 2; }));
    EXPECT_EQ(side.errors, std::vector(2, RtmpClient::ErrorKind::Async));
    // A command that cannot be decoded costs an error report but not the link, as the chunk
    // framing around it was intact.
    EXPECT_TRUE(side.client.connected());

    ::close(peer);
    ASSERT_TRUE(runUntil(loop, [&] { return side.statuses.size() == 2; }));
    // An end after a successful connect is reported as Closed, where a connection that never came
    // about gives Failed.
    EXPECT_EQ(side.statuses,
              (std::vector{RtmpClient::Status::Connected, RtmpClient::Status::Closed}));
    EXPECT_FALSE(side.client.connected());
}

TEST_F(ThreadedRtmpClientTest, EventsOfAConnectionClosedBeforeTheyArriveAreDropped) {
    platform::testing::LoopbackListener server;
    ObservedClient side(loop);
    side.client.connect(loopbackRoom(server.port()), kConnectArguments);
    // Closed before the loop has run once, so whatever the client's thread reports about this
    // connection is already out of date on arrival.
    side.client.close();
    const int peer = server.accept();
    // The close may come before or after the dialling, so there may be no connection to accept.
    if (peer >= 0) {
        ::close(peer);
    }
    runUntil(
        loop, [] { return false; }, 500);
    EXPECT_TRUE(side.statuses.empty());
}

}  // namespace
