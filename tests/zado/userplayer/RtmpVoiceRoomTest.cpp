/*
 * Checks the voice room against fake devices that record each call to the RTMP client and the
 * microphone. A connect only asks for the link; the streams open, the refresh entry shows and the
 * wanted speaker plays once the client reports Connected. From then on the room plays others,
 * publishes the own voice with the playback muted, and clears streams, each named after the live
 * name and the table. One client object serves all connections of a room, so the tests clear its
 * call list between steps.
 */
#include "zado/userplayer/RtmpVoiceRoom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/FakeVoiceDevices.h"
#include "support/RecordingTableScreen.h"

namespace zado::userplayer {
namespace {

using platform::RtmpClient;
using testsupport::FakeRtmpClient;
using Calls = std::vector<std::string>;

// The room of the player 42 at table 17, on a recording screen, with fake devices.
class RtmpVoiceRoomTest : public ::testing::Test {
protected:
    RtmpVoiceRoomTest() {
        platform::EventLoop::setCurrent(&loop);
        player->setUid(42);
        player->setMediaServerUrl("media.example:1935");
        player->setProjectname("zadoProject");
    }
    ~RtmpVoiceRoomTest() override { platform::EventLoop::setCurrent(nullptr); }

    // Connected and accepted, with the calls so far forgotten.
    FakeRtmpClient& connected() {
        // The returned reference stays usable when a test closes the room or connects again,
        // because the room keeps its client.
        room.connectMediaServer(17, "512");
        devices.client->report(RtmpClient::Status::Connected);
        devices.client->calls.clear();
        screenAsRecording->calls.clear();
        return *devices.client;
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    std::shared_ptr<entity::UserEntity> player = std::make_shared<entity::UserEntity>();
    std::shared_ptr<testsupport::RecordingTableScreen> screenAsRecording =
        std::make_shared<testsupport::RecordingTableScreen>();
    // The same screen object under its base type, which the room takes; the recording pointer
    // above is for reading the calls back.
    std::shared_ptr<ui::table::TableScreen> screen = screenAsRecording;
    std::vector<std::string> prompts;
    testsupport::FakeVoiceDevices devices;
    // Declared last, so that the loop, player, screen and devices it is built from exist before it
    // and are destroyed after it.
    RtmpVoiceRoom room{
        {loop, player, screen, [this](const std::string& text) { prompts.push_back(text); }},
        &devices};
};

TEST(RtmpVoiceRoomNamesTest, TheRoomUrlAndTheStreamNameOfATable) {
    EXPECT_EQ(RtmpVoiceRoom::roomUrl("10.1.2.3:1935", "killer", "17"),
              "rtmp://10.1.2.3:1935/killer/gameRoom_17");
    EXPECT_EQ(RtmpVoiceRoom::streamName("512", 17), "512_17");
    EXPECT_EQ(RtmpVoiceRoom::streamName("0", 3), "0_3");
}

TEST_F(RtmpVoiceRoomTest, ConnectsWithTheUserIdAndVersionThenPlaysTheSpeakerOnceAccepted) {
    room.connectMediaServer(17, "512");
    ASSERT_NE(devices.client, nullptr);
    EXPECT_EQ(devices.client->calls,
              (Calls{"connect(rtmp://media.example:1935/zadoProject/gameRoom_17)"}));
    // The connect call carries two further arguments, the user id as a double and the version as
    // text.
    ASSERT_EQ(devices.client->lastArguments.size(), 2u);
    EXPECT_EQ(std::get<double>(devices.client->lastArguments[0]), 42.0);
    EXPECT_EQ(std::get<std::string>(devices.client->lastArguments[1]), "1.00");
    EXPECT_TRUE(screenAsRecording->callsOf("showRefreshBtn").empty());

    devices.client->calls.clear();
    devices.client->report(RtmpClient::Status::Connected);
    EXPECT_EQ(devices.client->calls, (Calls{"openStreams(500)", "play(512_17)"}));
    EXPECT_EQ(screenAsRecording->callsOf("showRefreshBtn").size(), 1u);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(RtmpVoiceRoomTest, TheLatestSpeakerAskedForBeforeAcceptanceIsWhatPlays) {
    // The rounds share one room. In the first an empty playVideo leaves "0" standing, which is a
    // live name like any other; in the second "777" replaces "512"; in the third the empty connect
    // leaves nothing to play, not even the earlier "777".
    const struct {
        std::string atConnect;
        std::string whileOpening;
        Calls expected;
    } cases[] = {
        {"0", "", {"openStreams(500)", "play(0_17)"}},
        {"512", "777", {"openStreams(500)", "play(777_17)"}},
        {"", "", {"openStreams(500)"}},
    };
    for (const auto& each : cases) {
        room.connectMediaServer(17, each.atConnect);
        room.playVideo(each.whileOpening);
        // Drops the connect call, and from the second round on the closing of the former link, so
        // that only the reaction to acceptance is compared.
        devices.client->calls.clear();
        devices.client->report(RtmpClient::Status::Connected);
        EXPECT_EQ(devices.client->calls, each.expected) << each.atConnect << each.whileOpening;
    }
    EXPECT_EQ(devices.clientsOpened, 1);
}

TEST_F(RtmpVoiceRoomTest, RefusalFailureAndLossChangeNothingAndTheRefreshEntryStaysDisabled) {
    for (const auto status :
         {RtmpClient::Status::Rejected, RtmpClient::Status::Failed, RtmpClient::Status::Closed}) {
        // Each round connects anew after the previous attempt failed, and still no second client
        // is opened.
        room.connectMediaServer(17, "512");
        devices.client->calls.clear();
        devices.client->report(status);
        EXPECT_TRUE(devices.client->calls.empty());
        EXPECT_FALSE(room.isConnected());
    }
    EXPECT_TRUE(screenAsRecording->callsOf("showRefreshBtn").empty());
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(devices.clientsOpened, 1);
}

TEST_F(RtmpVoiceRoomTest, AnotherConnectClosesTheLinkFirstAndStreamsTakeTheNewTable) {
    FakeRtmpClient& client = connected();
    room.connectMediaServer(23, "512");
    // The old link is taken down completely before the new connect. The table number in the stream
    // name changes with it, from 17 to 23.
    EXPECT_EQ(client.calls, (Calls{"releasePlay", "closePublish", "close",
                                   "connect(rtmp://media.example:1935/zadoProject/gameRoom_23)"}));
    client.calls.clear();
    client.report(RtmpClient::Status::Connected);
    EXPECT_EQ(client.calls, (Calls{"openStreams(500)", "play(512_23)"}));
}

TEST_F(RtmpVoiceRoomTest, ErrorsOfTheConnectionShowTheirCode) {
    room.connectMediaServer(17, "512");
    devices.client->reportError(RtmpClient::ErrorKind::Async);
    devices.client->reportError(RtmpClient::ErrorKind::Security);
    devices.client->reportError(RtmpClient::ErrorKind::Io);
    // The prompt ends in the number of the error kind: 0 for async, 1 for security and 2 for io.
    EXPECT_EQ(prompts, (std::vector<std::string>{"消息0", "消息1", "消息2"}));
}

TEST_F(RtmpVoiceRoomTest, PlayingReplacesTheSpeakerAndAnEmptyLiveNameLeavesItPlaying) {
    FakeRtmpClient& client = connected();
    room.playVideo("600");
    // The empty name causes no call at all, so 600 plays on until 601 takes its place, without a
    // release in between.
    room.playVideo("");
    room.playVideo("601");
    EXPECT_EQ(client.calls, (Calls{"play(600_17)", "play(601_17)"}));
}

TEST_F(RtmpVoiceRoomTest, TwoOwnTurnsPublishTwiceOnTheSameStreamAndGiveTheVolumeBack) {
    FakeRtmpClient& client = connected();
    client.volume = 0.8;
    room.publicVideo("512");
    EXPECT_EQ(client.volume, 0);
    // The second turn starts while the first still holds the volume at 0. Were that 0 remembered
    // as the volume to restore, closing would leave the playback silent instead of giving 0.8
    // back.
    room.publicVideo("513");
    EXPECT_EQ(client.volume, 0);
    room.closePublicVideo();
    EXPECT_DOUBLE_EQ(client.volume, 0.8);
    EXPECT_EQ(client.calls,
              (Calls{"closePublish", "attachMicrophone", "publishLive(512_17)", "closePublish",
                     "attachMicrophone", "publishLive(513_17)", "closePublish"}));
    EXPECT_EQ(devices.microphonesTaken, 2);
}

TEST_F(RtmpVoiceRoomTest, WithoutAMicrophoneTheTurnStillPublishesAndMutes) {
    FakeRtmpClient& client = connected();
    devices.noMicrophone = true;
    room.publicVideo("512");
    // Only the attach step is left out; the stream is published under its name all the same.
    EXPECT_EQ(client.calls, (Calls{"closePublish", "publishLive(512_17)"}));
    EXPECT_EQ(client.volume, 0);
}

// Tries the three stream operations twice: before the first connect, and while a connect still
// waits for its answer. Asking for a connection is not enough, acceptance is what opens the way.
TEST_F(RtmpVoiceRoomTest, BeforeAnyAcceptedConnectionATurnTakesNoMicrophoneAndPlaysNothing) {
    room.playVideo("512");
    room.publicVideo("512");
    room.clearUserNetStream("512");
    room.connectMediaServer(17, "512");
    devices.client->calls.clear();
    room.publicVideo("512");
    room.playVideo("512");
    room.clearUserNetStream("512");
    EXPECT_TRUE(devices.client->calls.empty());
    EXPECT_EQ(devices.microphonesTaken, 0);
}

TEST_F(RtmpVoiceRoomTest, TheLevelBarFollowsTheMicrophoneOnEachFrameWhileOnAir) {
    connected();
    room.publicVideo("512");
    devices.microphone->level = 37;
    loop.advance(platform::EventLoop::kDefaultFrameIntervalMs);
    devices.microphone->level = 64;
    loop.advance(platform::EventLoop::kDefaultFrameIntervalMs);
    room.closePublicVideo();
    // Ten more frames after the turn add no value, so the frame callback is gone. The bar reads 0
    // at the start, 37 and 64 from the two frames, and 0 again from the close.
    loop.advance(10 * platform::EventLoop::kDefaultFrameIntervalMs);
    EXPECT_EQ(screenAsRecording->callsOf("setProgBarValue"),
              (Calls{"setProgBarValue(0)", "setProgBarValue(37)", "setProgBarValue(64)",
                     "setProgBarValue(0)"}));
}

TEST_F(RtmpVoiceRoomTest, ClosingReleasesThePlayStreamKeepsTheObjectAndStopsListening) {
    FakeRtmpClient& client = connected();
    // The room is closed in the middle of an own turn, so the close must also lift the mute and
    // empty the level bar.
    room.publicVideo("512");
    client.calls.clear();
    room.closeNetConnect();
    EXPECT_EQ(client.calls, (Calls{"releasePlay", "closePublish", "close"}));
    EXPECT_DOUBLE_EQ(client.volume, 1);
    EXPECT_FALSE(client.listening());
    EXPECT_EQ(screenAsRecording->callsOf("setProgBarValue").back(), "setProgBarValue(0)");

    client.calls.clear();
    room.playVideo("512");
    room.clearUserNetStream("512");
    EXPECT_TRUE(client.calls.empty());
    room.publicVideo("512");
    // The count is still the 1 from the turn before the close: a closed room does not reach for
    // the microphone.
    EXPECT_EQ(devices.microphonesTaken, 1);
    room.connectMediaServer(17, "512");
    EXPECT_EQ(devices.clientsOpened, 1);
    // Connecting again restores the listening on the same client object.
    EXPECT_TRUE(client.listening());
}

TEST_F(RtmpVoiceRoomTest, TheEndOfTheOwnSpeechClearsItsStreamOnlyWhileConnected) {
    FakeRtmpClient& client = connected();
    EXPECT_TRUE(room.isConnected());
    room.clearUserNetStream("600");
    EXPECT_EQ(client.calls, (Calls{"clearUserNetStream(600_17)"}));
    client.calls.clear();
    // A loss reported by the client is enough to end the connected state; nobody has to call
    // closeNetConnect().
    client.report(RtmpClient::Status::Closed);
    EXPECT_FALSE(room.isConnected());
    room.clearUserNetStream("600");
    EXPECT_TRUE(client.calls.empty());
}

TEST_F(RtmpVoiceRoomTest, WithoutDevicesOrAPlayerTheRoomStaysQuiet) {
    RtmpVoiceRoom deviceless{{loop, player, screen, nullptr}, nullptr};
    deviceless.connectMediaServer(17, "512");
    deviceless.publicVideo("512");
    deviceless.closeNetConnect();
    // The user id, the server and the project name all come from the player, so without one there
    // is nothing to connect with and the client receives no call.
    const std::shared_ptr<entity::UserEntity> nobody;
    RtmpVoiceRoom playerless{{loop, nobody, screen, nullptr}, &devices};
    playerless.connectMediaServer(17, "512");
    EXPECT_TRUE(devices.client->calls.empty());
}

}  // namespace
}  // namespace zado::userplayer
