/*
 * Checks what the engine does with taps and menu events of the table screen, and with a direct
 * request, before or without entering a table. The music tests set the variant before they first
 * use the engine, because the starting state of the music switch depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableRequestsFixture.h"
#include "zado/util/ApplicationConst.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using Calls = std::vector<std::string>;

class GameLogicEngineRequestsTest : public testsupport::TableRequestsFixture {};

TEST_F(GameLogicEngineRequestsTest, TheTextVariantStartsWithTheMusicOnAndTheMenuSwitchesIt) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    EXPECT_TRUE(engine().startGameBGMusicFlg());
    screen->dispatchEvent(Events::kMusicOffTapped);
    EXPECT_FALSE(engine().startGameBGMusicFlg());
    screen->dispatchEvent(Events::kMusicOnTapped);
    EXPECT_TRUE(engine().startGameBGMusicFlg());
    EXPECT_EQ(screen->callsOf("showBgMusic"),
              (Calls{"showBgMusic(true)", "showBgMusic(false)", "showBgMusic(true)"}));
}

TEST_F(GameLogicEngineRequestsTest, TheVoiceVariantStartsWithTheMusicOffAndHasAQueueList) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    EXPECT_FALSE(engine().startGameBGMusicFlg());
    tap(screen->getMaiXuBtn());
    // Filtering by both names shows that neither the start nor the tap touched the music:
    // showBgMusic(false) is not sent for a switch that is off from the start.
    EXPECT_EQ(screen->callsOf(std::vector<std::string_view>{"showBgMusic", "clickPaiMaiInfoBtn"}),
              Calls{"clickPaiMaiInfoBtn()"});
}

TEST_F(GameLogicEngineRequestsTest, ARequestWithoutAPlayerIsDropped) {
    // Before the first table there is no player record.
    screen->dispatchEvent(Events::kMicSwitchConfirmed);
    tap(screen->getPresentBtnPic());
    engine().kickPlayerByUserName("alice");
    EXPECT_TRUE(sink->sent.empty());
}

}  // namespace
}  // namespace zado::userplayer
