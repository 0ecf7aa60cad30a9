/*
 * Sweeps ranges of table ids through ZadoTextGameConst and compares names, classes and room
 * numbers with range rules written out again here. The expected values come from the helper and
 * from inline range checks, not from the class under test. Later cases set the class beside
 * ZadoGameConst, which classifies the same id differently. Both classes also keep a registry of
 * family tables in static state, so the case that fills the registries has to reset them before it
 * ends.
 */
#include "zado/util/ZadoTextGameConst.h"

#include <gtest/gtest.h>

#include <string>

#include "zado/util/ZadoGameConst.h"

namespace zado::util {
namespace {

// Rebuilds the display name from the id by subtracting an offset for each range. Id 50 gives 50 -
// 49 = 1 and id 63 gives 14, so numbering restarts at 1 in the rest, anti-kick and password
// ranges. Ids in the gaps, such as 11 to 35, 48, 49 and 77 upwards, fall through to the empty
// text.
std::string expectedTextName(int id) {
    auto in = [&](int first, int last) { return first <= id && id <= last; };
    auto room = [](int number, const char* version) {
        return "游戏场" + std::to_string(number) + "室(" + version + ")";
    };
    auto numbered = [](const char* prefix, int number) {
        return prefix + std::to_string(number) + "室";
    };
    if (in(1, 10))
        return room(id, "2.0");
    if (in(36, 37))
        return room(id - 10, "2.0");
    // Play rooms count on across the id gap: id 38 is room 13 and id 47 is room 22, while rooms 26
    // and 27 belong to ids 36 and 37 above.
    if (in(38, 47))
        return room(id - 25, "3.0");
    if (in(50, 63))
        return numbered("聊天休息", id - 49);
    if (in(64, 65))
        return numbered("防踢游戏", id - 63);
    if (id == 66)
        return "婚礼专用室";
    if (in(67, 76))
        return numbered("密码房间", id - 66);
    return "";
}

TEST(ZadoTextGameConstTest, EveryTableIdHasItsDisplayName) {
    // The range starts below the first id and ends well after the last named one, 76, so the
    // unnamed ids on both sides are covered too.
    for (int id = -2; id <= 102; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ZadoTextGameConst::getTableText("any", 2, id), expectedTextName(id));
    }
    EXPECT_EQ(ZadoTextGameConst::getTableText("", 2, 36), "游戏场26室(2.0)");
    EXPECT_EQ(ZadoTextGameConst::getTableText("", 2, 63), "聊天休息14室");
}

TEST(ZadoTextGameConstTest, TypedRoomNumbers) {
    // Each pair is a typed room number and the table id it leads to, with 0 for no table. Numbers
    // 13 to 24 are shifted by 25 (13 gives 38, 24 gives 49), and 26 and 27 by 10. Numbers 23 and
    // 24 do reach tables, although ids 48 and 49 have no display name.
    const std::pair<int, int> cases[] = {{1, 1},   {10, 10}, {11, 0},  {12, 0}, {13, 38},
                                         {22, 47}, {23, 48}, {24, 49}, {25, 0}, {26, 36},
                                         {27, 37}, {28, 0},  {0, 0},   {-1, 0}};
    for (auto [number, table] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(ZadoTextGameConst::getTableId(number), table);
    }
}

TEST(ZadoTextGameConstTest, TableClassesOverlapAsListed) {
    for (int id = -1; id <= 101; ++id) {
        SCOPED_TRACE(id);
        auto in = [&](int first, int last) { return first <= id && id <= last; };
        // The classes are not exclusive. Id 46 is novice, version 3 and sun at once, whereas 48 is
        // version 3 and sun but not novice.
        EXPECT_EQ(ZadoTextGameConst::isNoviceTable(id), in(1, 10) || in(38, 47));
        EXPECT_EQ(ZadoTextGameConst::isNormalTable(id), in(36, 37));
        // Version 2 is one unbroken range, so it takes in ids 11 to 35, which have no display
        // name.
        EXPECT_EQ(ZadoTextGameConst::isVersion2Table(id), in(1, 37));
        EXPECT_EQ(ZadoTextGameConst::isVersion3Table(id), in(38, 49));
        EXPECT_EQ(ZadoTextGameConst::isVoiceRestTable(id), in(50, 63));
        EXPECT_EQ(ZadoTextGameConst::isAvoidKickTable(id), in(64, 65));
        EXPECT_EQ(ZadoTextGameConst::isMarryTable(id), id == 66);
        EXPECT_EQ(ZadoTextGameConst::isPasswordTable(id), in(67, 76));
        EXPECT_EQ(ZadoTextGameConst::isVersion4Table(id), in(77, 88));
        EXPECT_EQ(ZadoTextGameConst::isVersion7Table(id), in(89, 100));
        EXPECT_EQ(ZadoTextGameConst::isMoonTable(id), id == 36);
        EXPECT_EQ(ZadoTextGameConst::isSunTable(id), id == 37 || in(46, 49));
    }
    EXPECT_TRUE(ZadoTextGameConst::isSpecialDisplayPresent(35));
    EXPECT_FALSE(ZadoTextGameConst::isSpecialDisplayPresent(18));
}

TEST(ZadoTextGameConstTest, TheTwoCatalogueAnswerApartForOneId) {
    EXPECT_TRUE(ZadoTextGameConst::isVoiceRestTable(60));
    EXPECT_TRUE(ZadoGameConst::isAvoidKickTable(60));
    EXPECT_FALSE(ZadoGameConst::isVoiceRestTable(60));
    EXPECT_TRUE(ZadoGameConst::isKSongTable(62));
    EXPECT_TRUE(ZadoTextGameConst::isVoiceRestTable(62));
    EXPECT_EQ(ZadoTextGameConst::GameType, "killtext");
    EXPECT_EQ(ZadoGameConst::GameType, "zado");
}

TEST(ZadoTextGameConstTest, ItsFamilyRegistryIsItsOwn) {
    // The other class registers id 40 first, so the next check would fail if the two shared one
    // registry.
    ZadoGameConst::setFamilyTableText(40, 3, "voice family", "3.0");
    EXPECT_FALSE(ZadoTextGameConst::isFamilyTable(40));
    ZadoTextGameConst::setFamilyTableText(40, 4, "text family", "7.0");
    EXPECT_TRUE(ZadoTextGameConst::isFamilyTable(40));
    EXPECT_EQ(ZadoTextGameConst::getFamilyVersionByTableId(40), "7.0");
    EXPECT_EQ(ZadoTextGameConst::getFamilyIdByTableId(40), 4);
    EXPECT_EQ(ZadoTextGameConst::getFamilyTableTextByTableId(40), "text family");
    // The registries are static and outlive the test body. Without both resets, id 40 would still
    // be a family table for later tests in the same process.
    ZadoGameConst::reset();
    ZadoTextGameConst::reset();
    EXPECT_FALSE(ZadoTextGameConst::isFamilyTable(40));
}

}  // namespace
}  // namespace zado::util
