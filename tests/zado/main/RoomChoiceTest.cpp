/*
 * Follows the room-type screen from its arrival to a room choice or the way back to login.
 * showRooms() plays the occupancy reply, a tap or direct click chooses a room, and the results are
 * read from the layers, the recorded shell calls and the scripted sockets. ENTER_ZADO_TYPE tells
 * which kind of room is being entered and is empty when none is.
 */
#include "zado/main/RoomChoice.h"

#include "support/RoomRoadTest.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/ApplicationConst.h"

namespace zado::main {
namespace {

using util::ApplicationConst;
using RoomChoiceTest = testsupport::RoomRoadTest;

TEST_F(RoomChoiceTest, TheScreenComesWithAHiddenLobbyControllerAndTheShellBar) {
    showRooms({{"zado1", "120"}});
    const auto& seat = layers.choiceSeat();
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(seat->visible());
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    // The hidden lobby lies right above the room-type screen and the bar right above the lobby, so
    // the bar stays uncovered when the lobby becomes visible.
    EXPECT_EQ(entry->getChildIndex(seat.get()),
              entry->getChildIndex(layers.selectGameTypeUI().get()) + 1);
    EXPECT_EQ(entry->getChildIndex(layers.bottomFunctionUI().get()),
              entry->getChildIndex(seat.get()) + 1);
    EXPECT_EQ(layers.bottomFunctionUI()->clickType(), ui::shell::BottomFunctionUI::LOBBY);
    EXPECT_EQ(layers.selectGameTypeUI()->getCount(1), 120);
    EXPECT_NE(userplayer::ChoiceSeat::gameGpuUI, nullptr);
}

TEST_F(RoomChoiceTest, AFullRoomRefusesAndEveryRoomWorksAgainAtOnce) {
    // These are the two sides of the limit: 1200 is full, 1199 still has a place.
    showRooms({{"zado1", "1200"}, {"zado2", "1199"}});
    ASSERT_TRUE(tap("select1Btn"));
    EXPECT_EQ(shell.prompts().back(), RoomChoice::ROOM_FULL_TEXT);
    // The refusal leaves no room id, type or socket behind, so the next tap starts afresh instead
    // of counting as a second tap during a connection.
    EXPECT_EQ(roomChoice.zadoGameRoomId(), 0);
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_EQ(sockets.createdCount(), 0);

    ASSERT_TRUE(tap("text1Btn"));
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "text");
    EXPECT_EQ(socket().host(), "text.host");
}

TEST_F(RoomChoiceTest, ASecondTapWhileConnectingDoesNothing) {
    showRooms();
    // The handlers are called directly, so it is their own guard that is tested and not whether
    // the buttons can be touched. Port and type must remain those of the first choice.
    roomChoice.clickSelect2Btn();
    roomChoice.clickSelect1Btn();
    roomChoice.clickText1Btn();
    EXPECT_EQ(sockets.createdCount(), 1);
    EXPECT_EQ(socket().port(), 8125);
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "yuyin");
}

TEST_F(RoomChoiceTest, ThePalvexEditionsFirstRowLogsInToTextRoomTwo) {
    // Set before the screen is built. The same button leads to a voice room in other editions.
    ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    showRooms({{"zado2", "5"}});
    ASSERT_TRUE(tap("select1Btn"));
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "text");
    EXPECT_EQ(socket().host(), "text.host");
    // The user's room id is checked once the server has accepted the connection.
    socket().acceptConnection();
    EXPECT_EQ(user().getGameroomid(), 2);
}

TEST_F(RoomChoiceTest, AnOccupancyReplyWhileTheLobbyIsShownChangesNothing) {
    showRooms({{"zado1", "10"}});
    const auto seat = layers.choiceSeat();
    ASSERT_TRUE(tap("discoverBtnNormal"));
    // The reply would normally build a new screen; with the lobby open, the controller must stay
    // the same object and the old count of 10 must remain.
    showRooms({{"zado1", "900"}});
    EXPECT_EQ(layers.choiceSeat(), seat);
    EXPECT_EQ(layers.selectGameTypeUI()->getCount(1), 10);
}

TEST_F(RoomChoiceTest, TheBackToLoginTabReturnsToTheLoginScreen) {
    showRooms();
    ASSERT_TRUE(tap("backLoginBtnNormal"));
    EXPECT_TRUE(shell.called("showLoginScreen"));
    EXPECT_FALSE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_FALSE(layers.isOnDisplay(layers.bottomFunctionUI().get()));
    // The type is cleared as well, so no earlier choice is carried into the next login.
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
}

TEST_F(RoomChoiceTest, AnEditionThatTakesTheBackTabReturnsOnItsOwn) {
    shell.channelTakesBackButton = true;
    showRooms();
    ASSERT_TRUE(tap("backLoginBtnNormal"));
    EXPECT_TRUE(shell.called("channelBack"));
    // The channel brings back its own login screen, so the shell's must not be shown as well.
    EXPECT_FALSE(shell.called("showLoginScreen"));
}

}  // namespace
}  // namespace zado::main
