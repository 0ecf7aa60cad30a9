#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/FakeVoiceDevices.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/userplayer/RtmpVoiceRoom.h"
#include "zado/util/ApplicationConst.h"

namespace zado::userplayer {
namespace {

using platform::RtmpClient;
using socketdata::SendXmlHelper;
using Calls = std::vector<std::string>;

// The voice variant's engine at table 36, its room on fake devices.
class GameLogicEngineVoiceTest : public testsupport::EngineFixture {
protected:
    GameLogicEngineVoiceTest() {
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        RtmpVoiceRoom::setVoiceDevices(&devices);
        user->setMediaServerUrl("media.example");
        user->setProjectname("zadoProject");
    }

    // Connected through the refresh entry, the player speaking under the live name 512.
    testsupport::FakeRtmpClient& speakingOnAir() {
        atTable();
        tap(screen->getRefreshBtn());
        devices.client->report(RtmpClient::Status::Connected);
        engine().userTableEntity().setLiveName("512");
        engine().userTableEntity().setSayUserId(42);
        engine().voiceRoom().publicVideo("512");
        devices.client->calls.clear();
        return *devices.client;
    }

    testsupport::FakeVoiceDevices devices;
};

TEST_F(GameLogicEngineVoiceTest, TheRefreshEntryReconnectsTheRoomOfTheTable) {
    atTable();
    tap(screen->getRefreshBtn());
    EXPECT_EQ(screen->calls, (Calls{"showRefreshDisBtn()", "setProgBarValue(0)"}));
    ASSERT_NE(devices.client, nullptr);
    EXPECT_EQ(devices.client->calls,
              (Calls{"connect(rtmp://media.example/zadoProject/gameRoom_36)"}));
    devices.client->report(RtmpClient::Status::Connected);
    EXPECT_EQ(screen->callsOf("showRefreshBtn"), (Calls{"showRefreshBtn()"}));
    EXPECT_EQ(devices.client->calls.back(), "play(0_36)");
}

TEST_F(GameLogicEngineVoiceTest, EndingTheOwnSpeechTakesTheMicrophoneOffAndClearsItsStream) {
    testsupport::FakeRtmpClient& client = speakingOnAir();
    engine().gameSyncEntity().setJieShuFaYanSyncId("t3");
    sink->sent.clear();
    engine().clickJieShuFaYanPic(true);
    EXPECT_EQ(sink->sent, (Calls{SendXmlHelper::buildClientJieShuFaYanXml("36", "42", "t3")}));
    EXPECT_EQ(client.calls, (Calls{"closePublish", "clearUserNetStream(512_36)"}));
    EXPECT_DOUBLE_EQ(client.volume, 1);
}

TEST_F(GameLogicEngineVoiceTest, WithTheConnectionDownTheSpeechStillEndsWithoutTheClearCall) {
    testsupport::FakeRtmpClient& client = speakingOnAir();
    client.report(RtmpClient::Status::Closed);
    sink->sent.clear();
    engine().clickJieShuFaYanPic(true);
    EXPECT_EQ(sink->sent.size(), 1u);
    EXPECT_EQ(client.calls, (Calls{"closePublish"}));
}

TEST_F(GameLogicEngineVoiceTest, TheOwnLeavingClosesTheVoiceLink) {
    for (const char* kind : {"PlayerOutTable", "PlayerOutTableGoToDaoJuShangCheng"}) {
        SCOPED_TRACE(kind);
        testsupport::FakeRtmpClient& client = speakingOnAir();
        deliver({kind, "36", "7", "b", "", "-1", std::string("other-") + kind});
        EXPECT_TRUE(client.calls.empty());
        deliver({kind, "36", "42", "me", "", "-1", std::string("own-") + kind});
        EXPECT_EQ(client.calls, (Calls{"releasePlay", "closePublish", "close"}));
        EXPECT_FALSE(client.listening());
    }
    EXPECT_EQ(devices.clientsOpened, 1);
}

TEST_F(GameLogicEngineVoiceTest, TheTextVariantHasNoRefreshEntry) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    atTable();
    tap(screen->getRefreshBtn());
    EXPECT_EQ(devices.client, nullptr);
}

}  // namespace
}  // namespace zado::userplayer
