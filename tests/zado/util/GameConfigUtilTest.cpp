#include "zado/util/GameConfigUtil.h"

#include <gtest/gtest.h>

namespace zado::util {
namespace {

using entity::GameConfig;

GameConfig row(std::string gameType, std::string roomId, std::string socketIp) {
    GameConfig config;
    config.setByElementName("gameType", std::move(gameType));
    config.setByElementName("gameRoomId", std::move(roomId));
    config.setByElementName("gameSocketIp", std::move(socketIp));
    return config;
}

TEST(GameConfigUtilTest, TheFirstMatchingRowWins) {
    GameConfigUtil util({row("ZadoGameMobile", "1", "first"), row("ZadoGameMobile", "1", "second"),
                         row("ZadoGameTextMobile", "1", "text")});
    EXPECT_EQ(util.getGameSocketIp("ZadoGameMobile", 1), "first");
    EXPECT_EQ(util.getGameSocketIp("ZadoGameTextMobile", 1), "text");
}

TEST(GameConfigUtilTest, NoRowOrAnUnsetFieldGivesNothing) {
    GameConfigUtil util({row("ZadoGameMobile", "1", "host")});
    EXPECT_FALSE(util.getGameSocketIp("ZadoGameMobile", 3).has_value());
    EXPECT_FALSE(util.getGameSocketIp("ZadoGameTextMobile", 1).has_value());
    EXPECT_FALSE(util.getGameSocketPort("ZadoGameMobile", 1).has_value());
    EXPECT_FALSE(GameConfigUtil().getOpenYuYinCount("ZadoGameMobile", 1).has_value());
}

TEST(GameConfigUtilTest, EveryReplyElementReachesItsLookup) {
    GameConfig config = row("ZadoGameMobile", "3", "sock");
    for (const auto& [element, value] : {std::pair{"gameFMSProjectName", "proj"},
                                         {"gameFMSUrl", "rtmp://m"},
                                         {"gameWebUrl", "http://w"},
                                         {"gameSocketPort", "9000"},
                                         {"socketCrossPolicyFileIp", "pol"},
                                         {"socketCrossPolicyFilePort", "843"},
                                         {"openYuYinCount", "1"}}) {
        EXPECT_TRUE(config.setByElementName(element, value)) << element;
    }
    EXPECT_FALSE(config.setByElementName("somethingElse", "x"));
    GameConfigUtil util({config});
    EXPECT_EQ(util.getGameMediaProjectName("ZadoGameMobile", 3), "proj");
    EXPECT_EQ(util.getGameMediaUrl("ZadoGameMobile", 3), "rtmp://m");
    EXPECT_EQ(util.getGameWebUrl("ZadoGameMobile", 3), "http://w");
    EXPECT_EQ(util.getGameSocketPort("ZadoGameMobile", 3), "9000");
    EXPECT_EQ(util.getSocketCrossPolicyFileIp("ZadoGameMobile", 3), "pol");
    EXPECT_EQ(util.getSocketCrossPolicyFilePort("ZadoGameMobile", 3), "843");
    EXPECT_EQ(util.getOpenYuYinCount("ZadoGameMobile", 3), "1");
}

TEST(GameConfigUtilTest, RoomIdOfAGameTypeAndUnreadableIds) {
    GameConfigUtil util({row("ZadoGameTextMobile", "abc", "t"), row("ZadoGameMobile", "3", "a"),
                         row("ZadoGameMobile", "1", "b")});
    EXPECT_EQ(util.getGameRoomId("ZadoGameMobile"), 3);
    EXPECT_EQ(util.getGameRoomId("ZadoGameTextMobile"), 0);
    EXPECT_EQ(util.getGameRoomId("Other"), 0);
    EXPECT_EQ(util.getGameSocketIp("ZadoGameTextMobile", 0), "t");
}

}  // namespace
}  // namespace zado::util
