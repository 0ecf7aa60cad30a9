/*
 * Checks the table catalogue model without any view: server strings go in, ordered rows come out.
 * A build turns strings keyed by table id into rows for each area, an ordering then picks one area
 * and makes the list shown, and later updates and marks work on those rows in place. Tests
 * therefore build, order and only then read the list. The fixture counts the reset events that
 * orderings raise and collects the rows named by update events. The variant and the string map
 * carry over from one build to the next within a test, so the loops over cases set what they
 * depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

using zado::ui::lobby::GameLobbyTableInfoRealListUI;
using zado::util::ApplicationConst;
using Row = GameLobbyTableInfoRealListUI::Row;

namespace {

// Both ends are included, so range(4, 23) gives 20 ids. With last below first the result is empty.
std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TableCatalogueTest : public ::testing::Test {
protected:
    TableCatalogueTest() {
        // These two hold static state that outlives a test, so they are reset here and again in
        // the destructor. Otherwise the ask form set by one test would still be there for the
        // next.
        ApplicationConst::reset();
        zado::common::PublicCommonUICollection::reset();
        model.setVariant(zado::util::TableVariant::of("yuyin"));
        resets = model.addEventListener(GameLobbyTableInfoRealListUI::RESET_SCROLL_CONTAINER_EVENT,
                                        [this] { ++resetEvents; });
        updates = model.addEventListener(GameLobbyTableInfoRealListUI::UPDATE_TABLE_INFO_EVENT,
                                         [this] { updated.push_back(model.updatedRow()); });
    }
    ~TableCatalogueTest() override {
        zado::common::PublicCommonUICollection::reset();
        ApplicationConst::reset();
    }

    // Tables 1 to count, each string made by of(id) (every table empty by default).
    void build(
        int count, const std::function<std::string(int)>& of = [](int) { return "x,0,0,0"; }) {
        // Only keys 1 to count are written. Other entries stay in the map, so a test can add odd
        // keys by hand before it calls this.
        for (int id = 1; id <= count; ++id) {
            data["chairStatus" + std::to_string(id)] = of(id);
        }
        model.buildAllTableInfo(count, data, "Zado");
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const Row& row : model.getUIList()) {
            ids.push_back(row->getTableInfoObject()->tableId);
        }
        return ids;
    }
    std::vector<int> order(const std::string& item, int orderFlg, int quyu) {
        // Every call replaces the list shown and raises a reset event, so a test that counts
        // resets notes the number beforehand.
        model.showTableListByType(item, orderFlg, quyu);
        return shownIds();
    }
    const Row& shownRow(int tableId) const {
        for (const Row& row : model.getUIList()) {
            if (row->getIndex() == tableId) {
                return row;
            }
        }
        // The result is a reference, so the case without a match needs a null row that outlives
        // the call. A table in the area not shown counts as no match too, since only the list
        // shown is searched.
        static const Row none;
        return none;
    }

    GameLobbyTableInfoRealListUI model;
    GameLobbyTableInfoRealListUI::ChairStatusData data;
    int resetEvents = 0;
    std::vector<Row> updated;
    // The subscriptions come after the counter, the vector and the model, so they are destroyed
    // before anything their callbacks use.
    platform::Subscription resets;
    platform::Subscription updates;
};

TEST_F(TableCatalogueTest, EachVariantListsItsGameAndRestTables) {
    struct Case {
        const char* variant;
        std::vector<int> gameTables;
        std::vector<int> restTables;
    };
    // Area 0 holds the game tables, area 2 the rest tables, and area 1 has none. Voice has 20 + 14
    // = 34 game tables and text 10 + 12 = 22, while the 17 rest ids are the same in both. An empty
    // variant name gives the text lists. The count of 99 used below runs past the last id, 66, and
    // adds no rows.
    const std::vector<Case> cases = {
        {"yuyin", join(range(4, 23), range(34, 47)), range(50, 66)},
        {"text", join(range(1, 10), range(36, 47)), range(50, 66)},
        {"", join(range(1, 10), range(36, 47)), range(50, 66)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        model.setVariant(zado::util::TableVariant::of(c.variant));
        const int before = resetEvents;
        build(99);
        EXPECT_EQ(resetEvents, before);  // the build shows nothing
        EXPECT_EQ(order("FangJianMingCheng", 0, 0), c.gameTables);
        EXPECT_EQ(order("FangJianMingCheng", 0, 2), c.restTables);
        EXPECT_TRUE(order("FangJianMingCheng", 0, 1).empty());
    }
}

TEST_F(TableCatalogueTest, RowsTakeNameCapacityAndGradeFromTheVariantsCatalogue) {
    struct Case {
        const char* variant;
        int tableId;
        int area;
        const char* name;
        int capacity;
        const char* gradeText;
        int grade;
    };
    // The room number in a name is not the table id, and the gap between them depends on block and
    // variant: voice table 4 is room 1, voice table 34 is room 11, and text table 36 is room 26.
    // Table 62 even has another kind of name in each variant, so a name can't be worked out from
    // the id alone.
    const std::vector<Case> cases = {
        {"yuyin", 4, 0, "游戏场1室(2.0)", 20, "平民", 0},
        {"yuyin", 34, 0, "游戏场11室(2.0)", 20, "太阳", 2},
        {"yuyin", 46, 0, "游戏场23室(3.0)", 20, "太阳", 2},
        {"yuyin", 50, 2, "语聊休息1室", 50, "平民", 0},
        {"yuyin", 60, 2, "防踢游戏1室", 50, "平民", 0},
        {"yuyin", 62, 2, "天黑唱吧1室", 50, "平民", 0},
        {"yuyin", 66, 2, "婚礼专用室", 200, "平民", 0},
        {"text", 36, 0, "游戏场26室(2.0)", 20, "月亮", 1},
        {"text", 37, 0, "游戏场27室(2.0)", 20, "太阳", 2},
        {"text", 62, 2, "聊天休息13室", 50, "平民", 0},
        {"text", 64, 2, "防踢游戏1室", 50, "平民", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.tableId));
        model.setVariant(zado::util::TableVariant::of(c.variant));
        build(99);
        // Rows are found only in the area shown, so each case names the one its table belongs to.
        model.showTableListByType("Default", 0, c.area);
        ASSERT_NE(shownRow(c.tableId), nullptr);
        const auto& info = *shownRow(c.tableId)->getTableInfoObject();
        EXPECT_EQ(info.tableText, c.name);
        EXPECT_EQ(info.totalPlayer, c.capacity);
        EXPECT_EQ(info.tableGradeText, c.gradeText);
        EXPECT_EQ(info.grade, c.grade);
        EXPECT_EQ(shownRow(c.tableId)->getIndex(), c.tableId);
    }
}

TEST_F(TableCatalogueTest, TableStringsGiveProgressAndPeopleWithSoundFallbacks) {
    struct Case {
        const char* tableString;
        const char* progressText;
        int progressValue;
        int people;
        const char* passwdUid;
    };
    // The second field is the progress, the third the people, the fourth passwdUid, and further
    // fields are ignored. Empty or waiting is decided by the text, not the number: "0" with "0" is
    // empty, but "0" with "00" or "-2" is waiting, though both give 0 people. Leading digits
    // count, so "12abc" gives 12, while "abc" and negative numbers give 0. The huge values end at
    // 99999: 4294967297 is 2^32 + 1 and would come out as 1 if it wrapped at 32 bits.
    const std::vector<Case> cases = {
        {"x,0,0,7", "空房间", 0, 0, "7"},
        {"x,0,5,-1,more,fields", "等待开始", -1, 5, "-1"},
        {"x,3,12", "第3天", 3, 12, ""},
        // The day shows as the server wrote it; only its value is read as a count.
        {"x,03,12", "第03天", 3, 12, ""},
        {"x,abc,5", "第abc天", 0, 5, ""},
        {"x,-4,-2", "第-4天", 0, 0, ""},
        {"x,0,-2", "等待开始", -1, 0, ""},
        {"x,0,00", "等待开始", -1, 0, ""},
        {"x,0,12abc", "等待开始", -1, 12, ""},
        {"x,99999999999999999999,3", "第99999999999999999999天", 99999, 3, ""},
        {"x,1,4294967297", "第1天", 1, 99999, ""},
        {"x,,", "空房间", 0, 0, ""},
        {"", "空房间", 0, 0, ""},  // a table the catalogue sent no string for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableString);
        data.clear();
        // All four tables get the same string, but of tables 1 to 4 only table 4 is in the voice
        // catalogue, so exactly one row comes out.
        build(4, [&](int) { return std::string(c.tableString); });
        model.showTableListByType("Default", 0, 0);
        ASSERT_EQ(shownIds(), std::vector<int>{4});
        const auto& info = *model.getUIList().front()->getTableInfoObject();
        EXPECT_EQ(info.youXiJinChengText, c.progressText);
        EXPECT_EQ(info.youXiJinChengValue, c.progressValue);
        EXPECT_EQ(info.renShu, c.people);
        EXPECT_EQ(info.passwdUid, c.passwdUid);
    }
}

TEST_F(TableCatalogueTest, AMissingStringGivesAnEmptyRowAndAMalformedOneIsSkipped) {
    data["chairStatus4"] = "x,0,3";
    // Text without the comma-separated fields gives no row at all, unlike an absent or empty
    // string, which gives an empty room. So table 6 drops out of the list and table 5 stays.
    data["chairStatus6"] = "garbage";
    data["chairStatus7"] = "x,2,9";
    model.buildAllTableInfo(7, data, "Zado");  // table 5 has no string
    EXPECT_EQ(order("FangJianMingCheng", 0, 0), (std::vector<int>{4, 5, 7}));
    EXPECT_EQ(shownRow(5)->getTableInfoObject()->youXiJinChengText, "空房间");
    EXPECT_EQ(shownRow(7)->getTableInfoObject()->renShu, 9);
}

TEST_F(TableCatalogueTest, AHugeTableCountIsReadAsTheLargestRoom) {
    // This is the largest int, so an int loop running up to and including it would overflow. The
    // map is empty as well, so the 34 voice game tables all come out as empty rooms.
    model.buildAllTableInfo(2147483647, data, "Zado");
    EXPECT_EQ(order("FangJianMingCheng", 0, 0).size(), 34u);
}

TEST_F(TableCatalogueTest, FiveOrdersEachWayEndInTheTableId) {
    // Voice tables 4 to 7: empty, day 2, waiting, day 1; 8 waiting like 6, 9 empty like 4.
    const std::vector<std::string> strings = {"x,0,0", "x,2,8", "x,0,5", "x,1,9", "x,0,5", "x,0,0"};
    // Building 9 tables keeps the index within 0 to 5. A higher count would read past the six
    // strings.
    build(9, [&](int id) { return id >= 4 ? strings[id - 4] : "x,0,0"; });
    struct Case {
        const char* item;
        int orderFlg;
        std::vector<int> ids;
    };
    // Going up, progress puts waiting tables first, then days by number, then empty ones, although
    // empty has the value 0 and waiting -1: 6 and 8 wait, 7 is on day 1, 5 on day 2, 4 and 9 are
    // empty. Ties go by id, and flag 1 reverses the whole list, ties included. Default matches the
    // progress order in this variant. Grade falls back to the id because these tables share one
    // grade, and so does an unknown item.
    const std::vector<Case> cases = {
        {"YouXiJinCheng", 0, {6, 8, 7, 5, 4, 9}},
        {"YouXiJinCheng", 1, {9, 4, 5, 7, 8, 6}},
        {"RenShu", 0, {4, 9, 6, 8, 5, 7}},
        {"RenShu", 1, {7, 5, 8, 6, 9, 4}},
        {"FangJianMingCheng", 0, {4, 5, 6, 7, 8, 9}},
        {"FangJianMingCheng", 1, {9, 8, 7, 6, 5, 4}},
        {"Grade", 0, {4, 5, 6, 7, 8, 9}},
        {"Default", 0, {6, 8, 7, 5, 4, 9}},
        {"NoSuchItem", 0, {4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.orderFlg));
        const int before = resetEvents;
        EXPECT_EQ(order(c.item, c.orderFlg, 0), c.ids);
        EXPECT_EQ(resetEvents, before + 1);
        EXPECT_EQ(model.getQuYu(), 0);
        // Each ordering numbers its rows again from 0, so the cell index is the place in the list
        // shown and not the table id.
        for (std::size_t position = 0; position < c.ids.size(); ++position) {
            EXPECT_EQ(model.getUIList()[position]->getCellIndex(), static_cast<int>(position));
        }
    }
}

TEST_F(TableCatalogueTest, UpdatedRowsTakeTheirNewPlaceAtTheNextOrdering) {
    const std::vector<std::string> strings = {"x,0,0", "x,2,8", "x,0,5", "x,1,9", "x,0,5", "x,0,0"};
    build(9, [&](int id) { return id >= 4 ? strings[id - 4] : "x,0,0"; });
    // No list has been shown yet, so both updates must reach the rows stored by the build. Table 4
    // then comes after table 5, day 3 after day 2, and table 7 joins table 9 among the empty ones.
    model.resetOneTableInfo(4, "x,3,12");     // empty turns day 3
    model.resetTextOneTableInfo(7, "x,0,0");  // day 1 turns empty
    EXPECT_EQ(order("YouXiJinCheng", 0, 0), (std::vector<int>{6, 8, 5, 4, 7, 9}));
    EXPECT_EQ(order("RenShu", 1, 0), (std::vector<int>{4, 5, 8, 6, 9, 7}));
    EXPECT_EQ(order("Default", 0, 0), (std::vector<int>{6, 8, 5, 4, 7, 9}));
}

TEST_F(TableCatalogueTest, OnlyTheKeyATableIdWritesHoldsThatTablesString) {
    // A lenient number parser would take the first four for tables 5, 6, 7 and -4. They carry 8
    // people, while the build below writes the proper keys with 0, so a row showing 8 was filled
    // from a wrong key.
    for (const char* key :
         {"chairStatus05", "chairStatus+6", "chairStatus7x", "chairStatus-4", "chairStatus"}) {
        data[key] = "x,2,8";
    }
    data["other"] = "x,2,8";
    build(9);
    model.showTableListByType("RenShu", 0, 0);
    for (const Row& row : model.getUIList()) {
        SCOPED_TRACE(row->getIndex());
        EXPECT_EQ(row->getTableInfoObject()->renShu, 0);
    }
}

TEST_F(TableCatalogueTest, TextVariantOrdersByGradeAndPutsItsFirstThreeTablesFirst) {
    model.setVariant(zado::util::TableVariant::of("text"));
    // 1 a running game, 2 empty, 3 waiting, 4 waiting, 5 day 1, the rest empty.
    build(37, [](int id) {
        switch (id) {
            case 1:
                return "x,5,16";
            case 3:
            case 4:
                return "x,0,2";
            case 5:
                return "x,1,9";
            default:
                return "x,0,0";
        }
    });
    // Tables 1 to 3 lead by id whatever their state: a game on day 5, an empty table and a waiting
    // one. After them come table 4, which waits, table 5 on day 1, and the empty tables.
    EXPECT_EQ(order("Default", 0, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 36, 37}));
    // Here the first three get no special place: 3 and 4 wait, 5 is on day 1, 1 on day 5, and
    // table 2 falls back among the empty ones.
    EXPECT_EQ(order("YouXiJinCheng", 0, 0),
              (std::vector<int>{3, 4, 5, 1, 2, 6, 7, 8, 9, 10, 36, 37}));
    // Table 36 has grade 1 and table 37 grade 2, so they come last going up and first going down.
    // Equal grades go by id.
    EXPECT_EQ(order("Grade", 0, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 36, 37}));
    EXPECT_EQ(order("Grade", 1, 0), (std::vector<int>{37, 36, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(TableCatalogueTest, AnUpdateRefillsItsRowInPlaceAndRaisesOnlyWhenShown) {
    build(66);
    model.showTableListByType("YouXiJinCheng", 0, 0);
    const std::vector<int> before = shownIds();
    // Keeps the row object itself, so the checks below can tell that the update wrote into it and
    // did not replace it.
    const Row row = shownRow(4);
    row->setIsSelect(true);
    const int cell = row->getCellIndex();

    model.resetOneTableInfo(4, "x,0,6");  // empty turns waiting: would now sort first
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0], row);
    EXPECT_EQ(row->getTableInfoObject()->youXiJinChengText, "等待开始");
    EXPECT_EQ(row->getTableInfoObject()->renShu, 6);
    EXPECT_EQ(row->getCellIndex(), cell);
    EXPECT_TRUE(row->getIsSelect());
    EXPECT_EQ(shownIds(), before);

    struct Ignored {
        int tableId;
        const char* tableString;
    };
    // None of these may raise an event. The first still changes table 50, whose new count is read
    // once its area is shown; the others change nothing. An empty string leaves table 4 as it was,
    // whereas in a build it would give an empty room.
    for (const Ignored& c : std::vector<Ignored>{{50, "x,0,30"},  // rest area not shown
                                                 {4, ""},
                                                 {4, "garbage"},
                                                 {2, "x,0,3"},  // a table without a row
                                                 {99, "x,0,3"}}) {
        SCOPED_TRACE(c.tableId);
        model.resetTextOneTableInfo(c.tableId, c.tableString);
        EXPECT_EQ(updated.size(), 1u);
    }
    EXPECT_EQ(row->getTableInfoObject()->renShu, 6);
    model.showTableListByType("YouXiJinCheng", 0, 2);
    EXPECT_EQ(shownRow(50)->getTableInfoObject()->renShu, 30);
}

TEST_F(TableCatalogueTest, ATapAsksToEnterAndMovesTheMark) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    auto askForm = std::make_shared<zado::ui::shell::CommonAskForm>(loop);
    // A tap hands its request to the form held in this shared collection, so the form must be
    // there before the first click.
    zado::common::PublicCommonUICollection::setCommonAskForm(askForm);
    build(66);
    model.showTableListByType("Default", 0, 0);

    model.clickTableCellUI(5);
    ASSERT_TRUE(askForm->getEventInfoObject().has_value());
    EXPECT_EQ(askForm->getEventInfoObject()->eventName, "EnterGameRoom");
    EXPECT_EQ(askForm->getEventInfoObject()->tableId, 5);
    EXPECT_EQ(askForm->getEventInfoObject()->quYu, 0);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_TRUE(shownRow(5)->getIsSelect());

    // Moving the mark raises two updates, first for the row that loses it and then for the one
    // that gains it, so the count goes from 1 to 3.
    model.clickTableCellUI(6);
    ASSERT_EQ(updated.size(), 3u);
    EXPECT_EQ(updated[1], shownRow(5));
    EXPECT_EQ(updated[2], shownRow(6));
    EXPECT_FALSE(shownRow(5)->getIsSelect());
    EXPECT_TRUE(shownRow(6)->getIsSelect());

    // The mark of a row outside the list shown stays while the other area is shown.
    model.showTableListByType("Default", 0, 2);
    // One update only, from 3 to 4: table 6 still has its mark but is not in the list shown, so no
    // event is raised for it.
    model.updateLobbyTableInfoCellUI(55);
    EXPECT_EQ(updated.size(), 4u);
    // No row has id 0, so table 55 loses the mark and no other row gains it.
    model.updateLobbyTableInfoCellUI(0);
    EXPECT_EQ(updated.size(), 5u);
    EXPECT_FALSE(shownRow(55)->getIsSelect());
    model.updateLobbyTableInfoCellUI(4);  // not in the list shown: nothing to mark
    EXPECT_EQ(updated.size(), 5u);
    model.showTableListByType("Default", 0, 0);
    EXPECT_TRUE(shownRow(6)->getIsSelect());
}

TEST_F(TableCatalogueTest, QuickEnterPrefersCrowdedWaitingTablesThenAnyWaitingThenEmpty) {
    struct Case {
        const char* name;
        const char* variant;
        std::map<int, std::string> strings;  // all other tables run a game
        int grade;
        int expected;
    };
    // A waiting table with 12 people beats one with 5 in spite of its higher id, and one with 20
    // of 20 is passed over. Among empty tables the lowest id wins, so 7 comes before 8. The
    // player's grade limits the choice: moon tables open at 6 and sun tables at 11, so at grade 10
    // the crowded table 34 gives way to the quiet table 9. When nothing suits, the answer is -1.
    const std::vector<Case> cases = {
        {"crowded waiting after a quiet one", "yuyin", {{5, "x,0,5"}, {6, "x,0,12"}}, 1, 6},
        {"only a quiet waiting table", "yuyin", {{5, "x,0,5"}, {7, "x,0,0"}}, 1, 5},
        {"full waiting tables fall to empty",
         "yuyin",
         {{5, "x,0,20"}, {8, "x,0,0"}, {7, "x,0,0"}},
         1,
         7},
        {"nothing suits", "yuyin", {{5, "x,0,20"}}, 35, -1},
        {"sun table needs grade 11", "yuyin", {{34, "x,0,12"}, {9, "x,0,3"}}, 10, 9},
        {"sun table at grade 11", "yuyin", {{34, "x,0,12"}, {9, "x,0,3"}}, 11, 34},
        {"moon table at grade 6", "text", {{36, "x,0,12"}, {9, "x,0,3"}}, 6, 36},
        {"moon table refused at grade 5", "text", {{36, "x,0,12"}, {9, "x,0,3"}}, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setVariant(zado::util::TableVariant::of(c.variant));
        data.clear();
        build(66, [&](int id) {
            const auto found = c.strings.find(id);
            // Tables a case does not name are on day 2, which rules them out, so the result
            // depends only on the named ones.
            return found == c.strings.end() ? std::string("x,2,9") : found->second;
        });
        // The search goes through the list shown, and a build does not refresh it. Without this
        // ordering the rows of the previous case would be searched.
        model.showTableListByType("FangJianMingCheng", 0, 0);
        EXPECT_EQ(model.getQuickEnterTableId(c.grade, 2), c.expected);
    }
    // Area 1 has no tables, so the list is empty and there is nothing to choose from.
    model.showTableListByType("Default", 0, 1);  // no list shown
    EXPECT_EQ(model.getQuickEnterTableId(1, 0), -1);
}

TEST_F(TableCatalogueTest, ALaterBuildReplacesTheAreas) {
    build(66);
    model.showTableListByType("Default", 0, 0);
    // This copy of the pointer keeps the old row alive after the list drops it, so the later
    // comparison can't meet a new row at the same address.
    const Row old = shownRow(4);
    data["chairStatus4"] = "x,0,7";
    model.buildAllTableInfo(66, data, "Zado");
    EXPECT_EQ(shownRow(4), old);  // shown until the next ordering
    model.showTableListByType("Default", 0, 0);
    EXPECT_NE(shownRow(4), old);
    EXPECT_EQ(shownRow(4)->getTableInfoObject()->renShu, 7);
    // Still 34 rows and not 68: the second build replaces the stored rows and does not add to
    // them.
    EXPECT_EQ(shownIds().size(), 34u);
}

}  // namespace
