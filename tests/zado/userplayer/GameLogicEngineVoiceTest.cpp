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
    GameLogicEngineVoiceTest() {
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        RtmpVoiceRoom::setVoiceDevices(&devices);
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

TEST_F(GameLogicEngineVoiceTest, TheTextVariantHasNoVoiceRoom) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    atTable();
    refresh();
    EXPECT_EQ(devices.client, nullptr);
}

}  // namespace
}  // namespace zado::userplayer
