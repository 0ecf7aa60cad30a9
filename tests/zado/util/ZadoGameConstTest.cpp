/*
 * Checks the screen scaling, the occupancy and page arithmetic, the background ids and the table
 * numbering of ZadoGameConst. Some tests use lists of boundary values; the display names and table
 * classes are swept over a whole span of ids and compared with ranges written out here. The screen
 * values and the family registry are static, and initScreen also depends on
 * ApplicationConst::CLIENTTYPE, so every test starts from reset state.
 */
#include "zado/util/ZadoGameConst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zado/util/ApplicationConst.h"

namespace zado::util {
namespace {

class ZadoGameConstTest : public ::testing::Test {
protected:
    // Without both resets, a client type, screen size or family entry set by one test would show
    // up in the next.
    void TearDown() override {
        ZadoGameConst::reset();
        ApplicationConst::reset();
    }
};

struct ScreenCase {
    int width;
    int height;
    const char* type;
    double horizontal;
    double vertical;
};

TEST_F(ZadoGameConstTest, MobileScreensAreClassifiedByTheirExactSize) {
    // The factors are width / 720 and height / 1280, so 640x960 gives 0.888889 and 0.75. The
    // "ipad" rows use the height factor for both axes: 768x1024 gives 0.8 twice, not 1.066667
    // across. The sides are not interchangeable: 1024x768 is no "ipad" and gets "iphoneX" like the
    // other unmatched sizes.
    const ScreenCase cases[] = {
        {640, 960, "iphone4", 0.888889, 0.75},
        {640, 1136, "iphone5", 0.888889, 0.8875},
        {768, 1024, "ipad", 0.8, 0.8},
        {1536, 2048, "ipad", 1.6, 1.6},
        {2048, 2732, "ipad", 2.134375, 2.134375},
        {1080, 1920, "iphoneX", 1.5, 1.5},
        {720, 1280, "iphoneX", 1, 1},
        {960, 640, "iphoneX", 1.333333, 0.5},
        {1024, 768, "iphoneX", 1.422222, 0.6},
    };
    // Has to be set before initScreen, which returns no scale under the default client type.
    ApplicationConst::CLIENTTYPE = "mobile";
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::optional<ZadoGameConst::RootScale> scale =
            ZadoGameConst::initScreen(c.width, c.height);
        ASSERT_TRUE(scale);
        EXPECT_EQ(ZadoGameConst::SCREEN_TYPE, c.type);
        EXPECT_NEAR(scale->horizontal, c.horizontal, 1e-6);
        EXPECT_NEAR(scale->vertical, c.vertical, 1e-6);
        // The static sizes are the inverse of the returned scale. The tolerance is wider because
        // the expected value inverts a figure rounded to six places.
        EXPECT_NEAR(ZadoGameConst::SIZE_X_IOS, 1 / c.horizontal, 1e-5);
        EXPECT_NEAR(ZadoGameConst::SIZE_Y_IOS, 1 / c.vertical, 1e-5);
        EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, c.width);
        EXPECT_EQ(ZadoGameConst::SCREEN_REAL_HEIGHT, c.height);
    }
}

TEST_F(ZadoGameConstTest, OtherClientTypesOnlyRecordTheResolution) {
    // Read before initScreen runs, so these are the defaults, and they equal the size at which
    // both factors are 1.
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, 720);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_HEIGHT, 1280);
    // The same size counts as "iphone4" on a mobile client; here just the two real dimensions
    // change.
    EXPECT_FALSE(ZadoGameConst::initScreen(640, 960));
    EXPECT_EQ(ZadoGameConst::SCREEN_TYPE, "");
    EXPECT_EQ(ZadoGameConst::SIZE_X_IOS, 0);
    EXPECT_EQ(ZadoGameConst::SIZE_Y_IOS, 0);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_WIDTH, 640);
    EXPECT_EQ(ZadoGameConst::SCREEN_REAL_HEIGHT, 960);
}

TEST_F(ZadoGameConstTest, OccupancyStepsAndBarLengths) {
    // Steps are 100 wide up to 499, step 5 covers 500 to 1199, and step 6 starts at 1200. A
    // negative count gives step 0.
    const std::pair<int, int> cases[] = {{-5, 0},  {0, 0},    {1, 0},    {99, 0},
                                         {100, 1}, {199, 1},  {200, 2},  {499, 4},
                                         {500, 5}, {1199, 5}, {1200, 6}, {5000, 6}};
    for (auto [count, step] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(ZadoGameConst::onlineCountStep(count), step);
    }
    // The step serves as an index into the bar positions, so it must stay within that array: 99
    // gives step 0 and position 51.
    EXPECT_EQ(ZadoGameConst::ONLINE_COUNT_STATE_PIC_X[ZadoGameConst::onlineCountStep(99)], 51);
    EXPECT_EQ(ZadoGameConst::ONLINE_COUNT_STATE_PIC_X[ZadoGameConst::onlineCountStep(1199)], 261);
    EXPECT_EQ(ZadoGameConst::ONLINE_COUNT_STATE_PIC_X[ZadoGameConst::onlineCountStep(1200)], 299);
}

TEST_F(ZadoGameConstTest, PagesOfEightItems) {
    // Rounds up, so 17 items need a third page for the last one, while no items means no page at
    // all.
    EXPECT_EQ(ZadoGameConst::pageCount(17), 3);
    EXPECT_EQ(ZadoGameConst::pageCount(16), 2);
    EXPECT_EQ(ZadoGameConst::pageCount(1), 1);
    EXPECT_EQ(ZadoGameConst::pageCount(0), 0);
}

TEST_F(ZadoGameConstTest, ReworkedBackgroundsFallBackToTheRegularOne) {
    EXPECT_EQ(ZadoGameConst::bgIdArr.size(), 594u);
    EXPECT_EQ(ZadoGameConst::bgIdArr.front(), 3);
    EXPECT_EQ(ZadoGameConst::bgIdArr.back(), 1445);
    const std::string cdn = "http://cdn";
    // An id listed in bgIdArr answers -2, and another id from 0 upwards answers itself. A negative
    // id or an empty CDN address gives nothing to fetch.
    EXPECT_EQ(ZadoGameConst::backgroundIdToFetch(cdn, 3), -2);
    EXPECT_EQ(ZadoGameConst::backgroundIdToFetch(cdn, 55), -2);
    EXPECT_EQ(ZadoGameConst::backgroundIdToFetch(cdn, 1445), -2);
    EXPECT_EQ(ZadoGameConst::backgroundIdToFetch(cdn, 4), 4);
    EXPECT_EQ(ZadoGameConst::backgroundIdToFetch(cdn, 0), 0);
    EXPECT_EQ(ZadoGameConst::backgroundIdToFetch(cdn, 1446), 1446);
    EXPECT_FALSE(ZadoGameConst::backgroundIdToFetch(cdn, -1));
    EXPECT_FALSE(ZadoGameConst::backgroundIdToFetch("", 4));
}

// The display names as the catalogue lists them, range by range.
std::string expectedVoiceName(int id) {
    auto in = [&](int first, int last) { return first <= id && id <= last; };
    auto room = [](int number, const char* version) {
        // Room 24 is shown with a space between its digits, and the expected text has to keep it.
        std::string text = number == 24 ? "2 4" : std::to_string(number);
        return "游戏场" + text + "室(" + version + ")";
    };
    auto numbered = [](const char* prefix, int number) {
        return prefix + std::to_string(number) + "室";
    };
    // Ids and shown numbers do not run in step: ids 4 to 13 show 1 to 10, ids 34 to 37 show 11 to
    // 14, ids 38 to 47 show 15 to 24, and ids 14 to 23 show 35 to 44.
    if (in(4, 13))
        return room(id - 3, "2.0");
    if (in(14, 23))
        return room(id + 21, "2.0");
    if (in(34, 37))
        return room(id - 23, "2.0");
    if (in(38, 47))
        return room(id - 23, "3.0");
    // These two count from id 38 as number 1, so 48 shows 11 and 49 shows 12.
    if (in(48, 49))
        return numbered("3.0版本", id - 37);
    if (in(50, 59))
        return numbered("语聊休息", id - 49);
    if (in(60, 61))
        return numbered("防踢游戏", id - 59);
    if (in(62, 65))
        return numbered("天黑唱吧", id - 61);
    if (id == 66)
        return "婚礼专用室";
    if (in(67, 76))
        return numbered("密码房间", id - 66);
    if (in(77, 88))
        return numbered("4.0版本", id - 76);
    if (in(89, 100))
        return numbered("7.0版本", id - 88);
    // Ids 24 to 33 and ids outside 4 to 100 have no name.
    return "";
}

TEST_F(ZadoGameConstTest, EveryTableIdHasItsDisplayName) {
    // Starts below the first named id and ends above the last, so the unnamed ids on both sides
    // and in the gap are covered too.
    for (int id = -2; id <= 102; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ZadoGameConst::getTableText("any", 3, id), expectedVoiceName(id));
    }
    // Other values for the first two arguments leave the name dependent on the id alone.
    EXPECT_EQ(ZadoGameConst::getTableText("", 1, 47), "游戏场2 4室(3.0)");
    EXPECT_EQ(ZadoGameConst::getTableText("", 1, 46), "游戏场23室(3.0)");
    EXPECT_EQ(ZadoGameConst::getTableText("", 1, 48), "3.0版本11室");
}

TEST_F(ZadoGameConstTest, TypedRoomNumbersLeadBackToTheirTables) {
    // Follows the shown numbers back to ids, for example 35 to table 14. A number outside 1 to 24
    // and 35 to 44 gives 0, which means no table.
    const std::pair<int, int> cases[] = {{1, 4},   {10, 13}, {11, 34}, {14, 37}, {15, 38},
                                         {24, 47}, {35, 14}, {44, 23}, {0, 0},   {25, 0},
                                         {34, 0},  {45, 0},  {-3, 0}};
    for (auto [number, table] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(ZadoGameConst::getTableId(number), table);
    }
    for (int number = -5; number <= 60; ++number) {
        int table = ZadoGameConst::getTableId(number);
        if (table != 0) {
            std::string shown = number == 24 ? "2 4" : std::to_string(number);
            // Position 0 means the name begins with this room, whatever version follows in
            // brackets. This keeps getTableId and getTableText in agreement if either numbering
            // changes.
            EXPECT_EQ(ZadoGameConst::getTableText("", 1, table).find("游戏场" + shown + "室"), 0u)
                << number;
        }
    }
}

TEST_F(ZadoGameConstTest, TableClassesOverlapAsListed) {
    for (int id = -1; id <= 101; ++id) {
        SCOPED_TRACE(id);
        auto in = [&](int first, int last) { return first <= id && id <= last; };
        // The classes are not exclusive, so a caller must not stop at the first match: tables 46
        // and 47 are novice, version 3 and sun tables at once, while 48 and 49 are version 3 and
        // sun but not novice.
        EXPECT_EQ(ZadoGameConst::isNoviceTable(id), in(4, 23) || in(38, 47));
        EXPECT_EQ(ZadoGameConst::isNormalTable(id), in(34, 37));
        EXPECT_EQ(ZadoGameConst::isVersion3Table(id), in(38, 49));
        EXPECT_EQ(ZadoGameConst::isVoiceRestTable(id), in(50, 59));
        EXPECT_EQ(ZadoGameConst::isAvoidKickTable(id), in(60, 61));
        EXPECT_EQ(ZadoGameConst::isKSongTable(id), in(62, 65));
        EXPECT_EQ(ZadoGameConst::isMarryTable(id), id == 66);
        EXPECT_EQ(ZadoGameConst::isPasswordTable(id), in(67, 76));
        EXPECT_EQ(ZadoGameConst::isVersion4Table(id), in(77, 88));
        EXPECT_EQ(ZadoGameConst::isVersion7Table(id), in(89, 100));
        EXPECT_EQ(ZadoGameConst::isSunTable(id), in(34, 37) || in(46, 49));
        EXPECT_EQ(ZadoGameConst::isMoonTable(id), id == -1) << "only the placeholder -1";
    }
}

TEST_F(ZadoGameConstTest, FamilyRegistryAnswersFromTheFirstEntry) {
    // An unregistered table also answers -1, so this value alone does not tell it from an entry
    // registered without a family.
    EXPECT_EQ(ZadoGameConst::getFamilyIdByTableId(5), -1);
    EXPECT_FALSE(ZadoGameConst::isFamilyTable(5));
    EXPECT_EQ(ZadoGameConst::getFamilyTableTextByTableId(5), "");
    EXPECT_EQ(ZadoGameConst::getFamilyVersionByTableId(5), "");

    ZadoGameConst::setFamilyTableText(5, -1, "first", "3.0");
    // A second entry for the same table is added and does not replace the first, which goes on
    // answering for the id, the text and the version.
    ZadoGameConst::setFamilyTableText(5, 9, "second", "4.0");
    EXPECT_EQ(ZadoGameConst::getFamilyIdByTableId(5), -1);
    EXPECT_EQ(ZadoGameConst::getFamilyTableTextByTableId(5), "first");
    EXPECT_EQ(ZadoGameConst::getFamilyVersionByTableId(5), "3.0");
    // This question looks past the first entry: family 9 in the second one is enough, although
    // getFamilyIdByTableId still answers -1.
    EXPECT_TRUE(ZadoGameConst::isFamilyTable(5)) << "some entry has a family";
    EXPECT_FALSE(ZadoGameConst::isFamilyTable(6));
}

}  // namespace
}  // namespace zado::util
