#include "zado/userplayer/TableEntryCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zado::userplayer {
namespace {

struct Case {
    const char* variant;
    int tableId;
    int quYu;
    int grade;
    // A refusal's prompt, or the question.
    bool refused;
    std::string text;
};

const std::string kSunOnly = "该房间只有级别是太阳以上的玩家才能进入。";
const std::string kMoonOnly = "该房间只有级别是月亮以上的玩家才能进入。";

TEST(TableEntryCheckTest, EachCatalogueDecidesByTableClassAreaAndGrade) {
    const std::vector<Case> cases = {
        // Sun tables of the game areas want a grade above 10.
        {"voice", 34, 0, 10, true, kSunOnly},
        {"voice", 34, 1, 11, false, "您确认进入游戏场11室(2.0)进行游戏?"},
        {"voice", 48, 0, 1, true, kSunOnly},
        // Outside the game areas no grade is asked.
        {"voice", 34, 2, 1, false, "您确认进入游戏场11室(2.0)进行游戏?"},
        {"voice", 4, 0, 1, false, "您确认进入游戏场1室(2.0)进行游戏?"},
        {"voice", 50, 2, 1, false, "您确认进入语聊休息1室进行休息?"},
        {"voice", 62, 2, 1, false, "您确认进入天黑唱吧1室参与唱歌?"},
        {"voice", 66, 2, 1, false, "您确认进入婚礼专用室?"},
        {"voice", 67, 0, 1, false,
         "您确认进入密码房间1室进行游戏?\n\n(木神及以上级别可以设置密码。)"},
        {"voice", 60, 0, 1, false, "您确认进入防踢游戏1室进行休息?"},
        // The voice catalogue has no moon table: 36 is a sun table there.
        {"voice", 36, 0, 6, true, kSunOnly},
        {"text", 36, 0, 5, true, kMoonOnly},
        {"text", 36, 2, 6, false, "您确认进入游戏场26室(2.0)进行游戏?"},
        {"text", 36, 1, 6, false, "您确认进入游戏场26室(2.0)进行游戏?"},
        {"text", 46, 2, 10, true, kSunOnly},
        {"text", 46, 2, 11, false, "您确认进入游戏场21室(3.0)进行游戏?"},
        // The text catalogue's areas 0 to 2 are all game areas.
        {"text", 37, 3, 1, false, "您确认进入游戏场27室(2.0)进行游戏?"},
        {"text", 62, 3, 1, false, "您确认进入聊天休息13室进行休息?"},
        // No K-song tables in the text catalogue.
        {"text", 64, 3, 1, false, "您确认进入防踢游戏1室进行休息?"},
        {"text", 66, 3, 1, false, "您确认进入婚礼专用室?"},
        {"text", 76, 3, 1, false,
         "您确认进入密码房间10室进行游戏?\n\n(木神及以上级别可以设置密码。)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " table " + std::to_string(c.tableId) + " area " +
                     std::to_string(c.quYu) + " grade " + std::to_string(c.grade));
        const TableEntryCheck::Table table{c.tableId, c.quYu, c.grade, "Zado", 1};
        const auto result = std::string(c.variant) == "voice" ? TableEntryCheck::voiceRoom(table)
                                                              : TableEntryCheck::textRoom(table);
        if (c.refused) {
            ASSERT_TRUE(std::holds_alternative<TableEntryCheck::Refusal>(result));
            EXPECT_EQ(std::get<TableEntryCheck::Refusal>(result).prompt, c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<TableEntryCheck::Question>(result));
            EXPECT_EQ(std::get<TableEntryCheck::Question>(result).text, c.text);
        }
    }
}

}  // namespace
}  // namespace zado::userplayer
