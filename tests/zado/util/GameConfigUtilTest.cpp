/*
 * Tests lookups in a list of game configurations by game type and room id, where the order of the
 * rows decides between several matches.
 */
#include "zado/util/GameConfigUtil.h"

#include <gtest/gtest.h>

namespace zado::util {
namespace {

using entity::GameConfig;

// Sets just the three fields the lookups here need; the others, such as the port, stay unset.
GameConfig row(std::string gameType, int roomId, std::string socketIp) {
    GameConfig config;
    config.setGameType(std::move(gameType));
    config.setGameRoomId(roomId);
    config.setGameSocketIp(std::move(socketIp));
    return config;
}

TEST(GameConfigUtilTest, TheFirstMatchingRowWins) {
    GameConfigUtil util({row("ZadoGameMobile", 1, "first"), row("ZadoGameMobile", 1, "second"),
                         row("ZadoGameTextMobile", 1, "text")});
    EXPECT_EQ(util.getGameSocketIp("ZadoGameMobile", 1), "first");
    EXPECT_EQ(util.getGameSocketIp("ZadoGameTextMobile", 1), "text");
}

TEST(GameConfigUtilTest, NoRowOrAnUnsetFieldGivesNothing) {
    GameConfigUtil util({row("ZadoGameMobile", 1, "host")});
    EXPECT_FALSE(util.getGameSocketIp("ZadoGameMobile", 3).has_value());
    EXPECT_FALSE(util.getGameSocketIp("ZadoGameTextMobile", 1).has_value());
    // The row exists but its port was not set, which gives the same empty result as a missing row.
    EXPECT_FALSE(util.getGameSocketPort("ZadoGameMobile", 1).has_value());
    EXPECT_FALSE(GameConfigUtil().getOpenYuYinCount("ZadoGameMobile", 1).has_value());
}

TEST(GameConfigUtilTest, RoomIdOfTheFirstRowOfAGameType) {
    GameConfigUtil util({row("ZadoGameTextMobile", 0, "t"), row("ZadoGameMobile", 3, "a"),
                         row("ZadoGameMobile", 1, "b")});
    // The first row of the type counts, not the lowest room id.
    EXPECT_EQ(util.getGameRoomId("ZadoGameMobile"), 3);
    EXPECT_EQ(util.getGameRoomId("ZadoGameTextMobile"), 0);
    // Without a matching row the result is 0, which a caller can't tell from the stored 0 above.
    EXPECT_EQ(util.getGameRoomId("Other"), 0);
}

}  // namespace
}  // namespace zado::util
