#include "zado/main/RoomChoice.h"

#include "ShellRoadFixture.h"

namespace zado::main::testing {
namespace {

using util::ApplicationConst;
using RoomChoiceTest = ShellRoadTest;

TEST_F(RoomChoiceTest, TheScreenComesWithAHiddenLobbyControllerAndTheShellBar) {
    showRooms({{"zado1", "120"}});
    const auto& seat = layers.choiceSeat();
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(seat->visible());
    EXPECT_TRUE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_EQ(shell->getChildIndex(seat.get()),
              shell->getChildIndex(layers.selectGameTypeUI().get()) + 1);
    EXPECT_EQ(shell->getChildIndex(layers.bottomFunctionUI().get()),
              shell->getChildIndex(seat.get()) + 1);
    EXPECT_EQ(layers.bottomFunctionUI()->clickType(), ui::shell::BottomFunctionUI::LOBBY);
    EXPECT_EQ(layers.selectGameTypeUI()->getCount(1), 120);
    EXPECT_NE(userplayer::ChoiceSeat::gameGpuUI, nullptr);
}

TEST_F(RoomChoiceTest, AFullRoomRefusesAndEveryRoomWorksAgainAtOnce) {
    showRooms({{"zado1", "1200"}, {"zado2", "1199"}});
    tap("select1Btn");
    EXPECT_EQ(services.prompts.back(), RoomChoice::ROOM_FULL_TEXT);
    EXPECT_EQ(roomChoice.zadoGameRoomId(), 0);
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_EQ(sockets.createdCount(), 0);

    tap("text1Btn");
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "text");
    EXPECT_EQ(socket().host(), "text.host");
}

TEST_F(RoomChoiceTest, ASecondTapWhileConnectingDoesNothing) {
    showRooms();
    roomChoice.clickSelect2Btn();
    roomChoice.clickSelect1Btn();
    roomChoice.clickText1Btn();
    EXPECT_EQ(sockets.createdCount(), 1);
    EXPECT_EQ(socket().port(), 8125);
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "yuyin");
}

TEST_F(RoomChoiceTest, ThePalvexEditionsFirstRowLogsInToTextRoomTwo) {
    ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    showRooms({{"zado2", "5"}});
    tap("select1Btn");
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "text");
    EXPECT_EQ(socket().host(), "text.host");
    socket().acceptConnection();
    EXPECT_EQ(user().getGameroomid(), 2);
}

TEST_F(RoomChoiceTest, AnOccupancyReplyWhileTheLobbyIsShownChangesNothing) {
    showRooms({{"zado1", "10"}});
    const auto seat = layers.choiceSeat();
    tap("discoverBtnNormal");
    showRooms({{"zado1", "900"}});
    EXPECT_EQ(layers.choiceSeat(), seat);
    EXPECT_EQ(layers.selectGameTypeUI()->getCount(1), 10);
}

TEST_F(RoomChoiceTest, TheBackToLoginTabReturnsToTheLoginScreen) {
    showRooms();
    tap("backLoginBtnNormal");
    EXPECT_TRUE(services.called("showLoginScreen"));
    EXPECT_FALSE(layers.isOnDisplay(layers.selectGameTypeUI().get()));
    EXPECT_FALSE(layers.isOnDisplay(layers.bottomFunctionUI().get()));
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
}

TEST_F(RoomChoiceTest, ChannelEditionsHandTheBackTabToTheirUtility) {
    ApplicationConst::SDK_PLATFORM_TYPE = "rundo";
    showRooms();
    tap("backLoginBtnNormal");
    EXPECT_TRUE(services.called("channelBack"));
    EXPECT_FALSE(services.called("showLoginScreen"));
}

}  // namespace
}  // namespace zado::main::testing
