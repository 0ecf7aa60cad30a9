/*
 * Drives the game engine with screen events and server messages and checks which calls reach a
 * fake RTMP client. Each test seats the player with atTable() and then presses the refresh entry,
 * which is what opens the connection. Streams start to play or publish only after the fake client
 * has reported Connected, so tests that look at streams report it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/FakeVoiceDevices.h"
#include "zado/userplayer/RtmpVoiceRoom.h"
#include "zado/util/ApplicationConst.h"

namespace zado::userplayer {
namespace {

using platform::RtmpClient;
using Calls = std::vector<std::string>;

// The engine at table 36 with the voice room it builds over fake devices.
class GameLogicEngineVoiceTest : public testsupport::EngineFixture {
protected:
    // The variant is a static of ApplicationConst and outlives a single test, so it is set anew
    // for each one. The test of the text variant overwrites it before atTable().
    GameLogicEngineVoiceTest() {
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        voiceDevices = &devices;
        user->setMediaServerUrl("media.example");
        user->setProjectname("zadoProject");
    }
    void refresh() { screen->getRefreshBtn()->dispatchEvent("CommonBtnClickEvent"); }

    testsupport::FakeVoiceDevices devices;
};

TEST_F(GameLogicEngineVoiceTest, TheRefreshEntryJoinsTheTablesRoomAndLeavingClosesIt) {
    atTable();
    engine().userTableEntity().setLiveName("512");
    refresh();
    ASSERT_NE(devices.client, nullptr);
    EXPECT_EQ(devices.client->calls,
              (Calls{"connect(rtmp://media.example/zadoProject/gameRoom_36)"}));
    devices.client->report(RtmpClient::Status::Connected);
    EXPECT_EQ(screen->callsOf("showRefreshBtn"), (Calls{"showRefreshBtn()"}));
    EXPECT_EQ(devices.client->calls.back(), "play(512_36)");

    devices.client->calls.clear();
    // Player 42 leaves table 36. The close runs in full although he never spoke: the play stream
    // goes first, then publishing, then the link.
    deliver({"PlayerOutTable", "36", "42", "me", "", "-1", "o1"});
    EXPECT_EQ(devices.client->calls, (Calls{"releasePlay", "closePublish", "close"}));
}

TEST_F(GameLogicEngineVoiceTest, EndingTheOwnSpeechTakesTheMicrophoneOffAndClearsItsStream) {
    atTable();
    engine().userTableEntity().setLiveName("512");
    refresh();
    devices.client->report(RtmpClient::Status::Connected);
    engine().userTableEntity().setSayUserId(42);
    engine().clickJieShuFaYanPic(true);
    EXPECT_EQ(devices.client->calls.back(), "clearUserNetStream(512_36)");
}

TEST_F(GameLogicEngineVoiceTest, EveryKindOfTurnPlaysTheSpeakerAndPutsTheOwnTurnOnAirUntilItEnds) {
    // The microphone queue's turn, the day turn and the last words, each for the player (42)
    // and for another (9), with the live name "live9" at table 36.
    struct Turn {
        const char* kind;
        std::vector<std::string> message;
    };
    const auto turns = [](const std::string& speaker) {
        return std::vector<Turn>{
            {"queue",
             {"ServerNoStartGameFaYan", "36", speaker, "ann", "", "live9", "end1", "f1", ""}},
            {"day", {"ServerBaiTianFaYan", "36", speaker, "3", "live9", "end1", "f1"}},
            {"last words", {"ServerYiYan", "36", speaker, "3", "live9", "end1", "f1"}},
        };
    };
    // Speaker 9 goes first through all three kinds of turn, then player 42, which makes six
    // rounds.
    for (const bool own : {false, true}) {
        for (const Turn& turn : turns(own ? "42" : "9")) {
            SCOPED_TRACE(std::string(turn.kind) + (own ? ", own turn" : ", another's turn"));
            resetEngine();
            atTable();
            refresh();
            devices.client->report(RtmpClient::Status::Connected);
            devices.client->calls.clear();

            deliver(turn.message);
            // Another's turn ends any own publishing and plays the speaker. The own turn does the
            // same and then publishes, and publishing begins with a closePublish of its own, hence
            // the second one.
            Calls onAir{"closePublish", "play(live9_36)"};
            if (own) {
                onAir.insert(onAir.end(),
                             {"closePublish", "attachMicrophone", "publishLive(live9_36)"});
            }
            EXPECT_EQ(devices.client->calls, onAir);
            EXPECT_EQ(devices.client->volume, own ? 0 : 1) << "the speaker does not hear himself";
            if (!own) {
                continue;
            }
            devices.client->calls.clear();
            engine().clickJieShuFaYanPic(true);
            // The own stream is closed before it is cleared, and the volume muted for the turn
            // comes back to 1.
            EXPECT_EQ(devices.client->calls,
                      (Calls{"closePublish", "clearUserNetStream(live9_36)"}));
            EXPECT_EQ(devices.client->volume, 1);
        }
    }
}

TEST_F(GameLogicEngineVoiceTest, TheTextVariantHasNoVoiceRoom) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    atTable();
    refresh();
    // The refresh entry opened no client, so the pointer is still null.
    EXPECT_EQ(devices.client, nullptr);
}

}  // namespace
}  // namespace zado::userplayer
