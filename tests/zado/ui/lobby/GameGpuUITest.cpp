/*
 * Exercises the lobby's GPU views through one holder on a test stage: which view and blocker lie
 * in it, what a table row draws, and which touches count as taps. The fixture chooses the voice
 * variant and shows the lobby view before a test body runs. Tests that need a filled list build
 * the model's tables first and then order them, since the rows on screen come from that ordering.
 * Taps go in as raw touches and are read back through the model's update event, which the fixture
 * turns into a list of marked table ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/GpuHtmlText.h"
#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/lobby/TableItemRenderer.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

using namespace zado::ui::lobby;
using platform::TouchPhase;
using zado::util::ZadoGameConst;

namespace {

class GameGpuUITest : public ShellFixture {
protected:
    GameGpuUITest() {
        holder = stage.gpuRoot().addChild(std::make_shared<GameGpuUI>());
        holder->setVariant(zado::util::TableVariant::of("yuyin"));
        holder->showGameLobbyGpuUI();
        model = holder->getGameLobbyTableInfoRealListUI();
        clicks =
            model->addEventListener(GameLobbyTableInfoRealListUI::UPDATE_TABLE_INFO_EVENT, [this] {
                // Moving the mark raises this event for the row that loses it as well as for the
                // one that gains it. Only the second is recorded, so a tap that moves the mark
                // from table 4 to table 5 adds just 5.
                if (model->updatedRow()->getIsSelect()) {
                    marked.push_back(model->updatedRow()->getIndex());
                }
            });
    }
    // Voice tables 1 to 66, every table waiting with as many people as its id modulo 20.
    void showGameTables() {
        GameLobbyTableInfoRealListUI::ChairStatusData data;
        for (int id = 1; id <= 66; ++id) {
            // Tables 19 and 39 both get 19 people, which gives the people order a tie to settle.
            // Tables 20, 40 and 60 get 0 and so read as empty.
            data["chairStatus" + std::to_string(id)] = "x,0," + std::to_string(id % 20);
        }
        model->buildAllTableInfo(66, data, "Zado");
        // The build alone shows nothing. This ordering goes by table id, so position 0 is table 4,
        // position 1 table 5 and position 2 table 6, and the tests below count on that.
        model->showTableListByType("FangJianMingCheng", 0, 0);
    }
    GameLobbyGpuUI::TableList& list() const { return *holder->gameLobbyGpuUI()->tableList(); }
    std::shared_ptr<TableItemRenderer> rowShowing(std::size_t index) const {
        return std::dynamic_pointer_cast<TableItemRenderer>(list().rowForItem(index));
    }
    // The middle of a row: the list starts at y 260 and rows are 88 high, so row 0 gives 304 and
    // row 1 gives 392. It holds only while the list is at scroll position 0.
    static double rowY(int position) { return 260 + 88 * position + 44; }

    std::shared_ptr<GameGpuUI> holder;
    std::shared_ptr<GameLobbyTableInfoRealListUI> model;
    std::vector<int> marked;
    // Declared last, so it is destroyed before the vector and the model that its callback uses.
    platform::Subscription clicks;
};

TEST_F(GameGpuUITest, ShowsOneViewAtATimeAndOneBlockerOnTop) {
    EXPECT_EQ(holder->numChildren(), 1u);
    holder->addShape();
    holder->addShape();
    ASSERT_EQ(holder->numChildren(), 2u);
    EXPECT_TRUE(holder->hasShape());
    EXPECT_EQ(holder->getChildAt(1)->name(), "gpuTouchBlocker");

    // The table covers the list with the blocker, then its view lies above the blocker.
    holder->showGameLogicGpuUI();
    // Still two children, but the lobby view has gone: the blocker has moved down to index 0 and
    // the table view lies over it.
    ASSERT_EQ(holder->numChildren(), 2u);
    EXPECT_EQ(holder->getChildAt(0)->name(), "gpuTouchBlocker");
    EXPECT_EQ(holder->getChildAt(1), holder->gameLogicGpuUI());
    holder->removeShape();
    // There was one blocker in spite of two additions, so this second removal finds none and must
    // leave the view in place.
    holder->removeShape();
    holder->removeGameLobbyGpuUI();  // not shown: nothing happens
    EXPECT_EQ(holder->numChildren(), 1u);

    holder->showGameLobbyGpuUI();
    ASSERT_EQ(holder->numChildren(), 1u);
    EXPECT_EQ(holder->getChildAt(0), holder->gameLobbyGpuUI());
    holder->removeGameLobbyGpuUI();
    EXPECT_EQ(holder->numChildren(), 0u);
}

TEST_F(GameGpuUITest, AnIpadNarrowsTheLobbyViewOnly) {
    struct Case {
        const char* screenType;
        double expectedScaleX;
    };
    for (const Case& c : {Case{"ipad", 0.94 / 0.8}, Case{"iphone5", 1}, Case{"", 1}}) {
        SCOPED_TRACE(c.screenType);
        ZadoGameConst::SCREEN_TYPE = c.screenType;
        // Set for each screen type, so only the type can make the difference: the iPad gets 0.94 /
        // 0.8 = 1.175, and for the others 0.8 must have no effect.
        ZadoGameConst::SIZE_X_IOS = 0.8;
        // Built after both constants are set, because the scales are checked with no later call
        // that could apply them.
        const GameGpuUI built;
        EXPECT_DOUBLE_EQ(built.gameLobbyGpuUI()->scaleX(), c.expectedScaleX);
        EXPECT_DOUBLE_EQ(built.gameLobbyGpuUI()->scaleY(), 1);
        EXPECT_DOUBLE_EQ(built.gameLogicGpuUI()->scaleX(), 1);
    }
}

TEST_F(GameGpuUITest, TheChatPaneShowsTheTextHandedInLast) {
    auto pane = holder->getGameChatPane();
    auto roomLog = std::make_shared<platform::GpuHtmlText>(690, 100);
    auto teamLog = std::make_shared<platform::GpuHtmlText>(690, 100);
    pane->showChatScrollText(roomLog);
    pane->showChatScrollText(teamLog);
    ASSERT_EQ(pane->numChildren(), 1u);
    EXPECT_EQ(pane->getChildAt(0), teamLog);
    // The earlier text must be detached, not just covered. This test still owns it, so it can be
    // handed in again below.
    EXPECT_EQ(roomLog->parent(), nullptr);
    pane->showChatScrollText(roomLog);
    EXPECT_EQ(pane->getChildAt(0), roomLog);
}

TEST_F(GameGpuUITest, ARowDrawsEveryElementFromItsRecord) {
    struct Case {
        const char* name;
        GameLobbyTableInfoCellUI::TableInfo info;
        bool selected;
        const char* people;
        uint32_t progressColor;
        bool civilianIcon;
        bool sunIcon;
    };
    // One row draws these in turn, so their order matters: the moon case must hide the icon the
    // sun case showed and swap the bars, and the case after it must swap them back and drop the
    // waiting colour. Grade 1 shows neither icon. The people text puts the fourth value before the
    // third, so 20 and 12 become "12/20".
    const std::vector<Case> cases = {
        {"sun, running",
         {34, "游戏场11室(2.0)", 20, 12, "第3天", 3, "太阳", 2, ""},
         false,
         "12/20",
         TableItemRenderer::kProgressColor,
         false,
         true},
        {"moon after sun",
         {36, "游戏场26室(2.0)", 20, 5, "等待开始", -1, "月亮", 1, ""},
         true,
         "5/20",
         TableItemRenderer::kWaitingColor,
         false,
         false},
        {"civilian, empty",
         {50, "语聊休息1室", 50, 0, "空房间", 0, "平民", 0, ""},
         false,
         "0/50",
         TableItemRenderer::kProgressColor,
         true,
         false},
        {"waiting turns day 1",
         {50, "语聊休息1室", 50, 9, "第1天", 1, "平民", 0, ""},
         false,
         "9/50",
         TableItemRenderer::kProgressColor,
         true,
         false},
    };
    auto rowList = std::make_shared<GameLobbyGpuUI::TableList>(
        670, 740, [] { return std::make_shared<TableItemRenderer>(); });
    stage.gpuRoot().addChild(rowList);
    std::vector<GameLobbyTableInfoRealListUI::Row> records;
    for (const Case& c : cases) {
        auto record = std::make_shared<GameLobbyTableInfoCellUI>();
        record->showTableDetailInfo(c.info);
        record->setIsSelect(c.selected);
        records.push_back(record);
    }
    rowList->setItems({records.front()});
    // Fetched once and kept for the whole loop, so the checks pass only if setItemAt refills this
    // row and does not put another in its place.
    const auto row = std::dynamic_pointer_cast<TableItemRenderer>(rowList->rowForItem(0));
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(rowList->rowHeight(), 88);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        rowList->setItemAt(0, records[i]);  // the same row draws every record
        EXPECT_EQ(row->getTableInfoObject()->tableId, c.info.tableId);
        const auto text = [&](const char* name) {
            return std::dynamic_pointer_cast<platform::TextField>(row->getChildByName(name));
        };
        EXPECT_EQ(text("tableName")->text(), c.info.tableText);
        EXPECT_EQ(text("tablePeople")->text(), c.people);
        EXPECT_EQ(text("tableProgress")->text(), c.info.youXiJinChengText);
        EXPECT_EQ(text("tableProgress")->defaultTextFormat().color, c.progressColor);
        EXPECT_EQ(text("tableGrade")->text(), c.info.tableGradeText);
        EXPECT_EQ(row->getChildByName("RoomSelBarPicBM")->visible(), c.selected);
        EXPECT_EQ(row->getChildByName("RoomBarPicBM")->visible(), !c.selected);
        EXPECT_EQ(row->getChildByName("TableGradeMinPicBM")->visible(), c.civilianIcon);
        EXPECT_EQ(row->getChildByName("TableGradeSunPicBM")->visible(), c.sunIcon);
    }
}

TEST_F(GameGpuUITest, TheListShowsTheModelsOrderAndRedrawsOneChangedRow) {
    showGameTables();
    ASSERT_EQ(list().itemCount(), 34u);
    EXPECT_EQ(rowShowing(0)->getTableInfoObject()->tableId, 4);
    EXPECT_EQ(rowShowing(2)->getTableInfoObject()->tableId, 6);
    // Row 3 shows table 7. Its revision tells whether it was drawn again, so updating table 6 must
    // leave the number alone.
    const uint64_t untouched = rowShowing(3)->contentRevision();

    model->resetOneTableInfo(6, "x,4,15");
    EXPECT_EQ(rowShowing(2)->getTableInfoObject()->youXiJinChengText, "第4天");
    EXPECT_EQ(rowShowing(3)->contentRevision(), untouched);

    model->showTableListByType("RenShu", 1, 0);
    EXPECT_EQ(rowShowing(0)->getTableInfoObject()->tableId, 39);  // 19 people, the higher id first
}

TEST_F(GameGpuUITest, TheListDrawsItsBarsWithTheMarkedOneApart) {
    showGameTables();
    // Table 5 is at position 1, so rows 0 and 1 give a plain and a marked bar to compare. The mark
    // must come before the render, as all pixels are read from that one frame.
    model->updateLobbyTableInfoCellUI(5);
    platform::Renderer renderer(stage, 720, 1280);
    renderer.render();
    // Above the texts of rows 0 and 1, and below the last row in view.
    const uint32_t plainBar = renderer.frame().pixel(330, 260 + 10);
    const uint32_t markedBar = renderer.frame().pixel(330, 260 + 88 + 10);
    // The list ends at y 1000. Its ninth row spans 964 to 1052, so without clipping its bar could
    // show here at 1020.
    const uint32_t belowTheList = renderer.frame().pixel(330, 260 + 740 + 20);
    EXPECT_NE(plainBar >> 24, 0u);
    EXPECT_NE(markedBar, plainBar);
    EXPECT_NE(belowTheList, plainBar);
    EXPECT_EQ(rowShowing(2)->getChildByName("RoomBarPicBM")->width(), 660);
}

TEST_F(GameGpuUITest, ATouchTapsARowOnlyWhenItBeginsAndEndsThereWithoutScrolling) {
    struct Touch {
        TouchPhase phase;
        double x;
        double y;
    };
    struct Case {
        const char* name;
        const char* variant;
        std::vector<Touch> touches;
        std::vector<int> marked;
    };
    const double row0 = rowY(0);
    const double row1 = rowY(1);
    // Row 0 spans y 260 to 348, so a move from 304 to 310 stays in it and still counts as a tap.
    // The first scroll ends exactly where it began, yet must not tap: the 30 it moved on the way
    // decides, not the end point. The last case shows that a scroll does not spoil the touch after
    // it.
    const std::vector<Case> cases = {
        {"in place", "yuyin", {{TouchPhase::Begin, 300, row1}, {TouchPhase::End, 300, row1}}, {5}},
        {"moving within the row",
         "text",
         {{TouchPhase::Begin, 100, row0},
          {TouchPhase::Move, 400, row0 + 6},
          {TouchPhase::End, 600, row0 + 6}},
         {4}},
        {"a scroll",
         "yuyin",
         {{TouchPhase::Begin, 300, row1},
          {TouchPhase::Move, 300, row1 - 30},
          {TouchPhase::Move, 300, row1 - 4},
          {TouchPhase::End, 300, row1}},
         {}},
        {"ending on another row",
         "yuyin",
         {{TouchPhase::Begin, 300, row0}, {TouchPhase::End, 300, row1}},
         {}},
        {"ending beside the rows",
         "yuyin",
         {{TouchPhase::Begin, 300, row0}, {TouchPhase::End, 695, row0}},
         {}},
        {"ending off the list",
         "yuyin",
         {{TouchPhase::Begin, 300, row0}, {TouchPhase::End, 300, 100}},
         {}},
        {"before a variant is chosen",
         "",
         {{TouchPhase::Begin, 300, row0}, {TouchPhase::End, 300, row0}},
         {}},
        {"a scroll, then a tap",
         "yuyin",
         {{TouchPhase::Begin, 300, row1},
          {TouchPhase::Move, 300, row1 + 40},
          {TouchPhase::End, 300, row1 + 40},
          {TouchPhase::Begin, 300, row0},
          {TouchPhase::End, 300, row0}},
         {4}},
    };
    showGameTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are not built again for the new variant, so row 0 is table 4 in the text case
        // too, where a text build would start at table 1.
        holder->setVariant(zado::util::TableVariant::of(c.variant));
        list().setScrollPosition(0);
        marked.clear();
        for (const Touch& t : c.touches) {
            touch(t.phase, t.x, t.y);
        }
        EXPECT_EQ(marked, c.marked);
        // No row has id 0, so this only takes the mark off, and the next case starts with none.
        model->updateLobbyTableInfoCellUI(0);
    }
}

}  // namespace
