// The role strip, the own role icon and name, the background and the status texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/table/GameRoomBGUI.h"
#include "zado/ui/table/GameSetForm.h"
#include "zado/ui/table/RoomShenFenTextUI.h"
#include "zado/ui/table/ShenFenPaiUI.h"
#include "zado/ui/table/ShenFenUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::table {
namespace {

// Builds the small views one by one, without a table screen around them, feeds each a table id,
// card, level or phase and reads back texts, child names and coordinates. Several tests send one
// view through all their cases in a row, so anything left over from the case before shows up as a
// wrong text or child count. Family tables and the entered variant are static settings, which is
// why they are written before the view that depends on them is built or asked.
class RoleStripTest : public ShellFixture {};

// Gives one "text@x" entry per child in child order, so a comparison also checks order and place.
// The cast holds only while all children of the strip are labels; x is cut to a whole number.
std::vector<std::string> shownLabels(const ShenFenPaiUI& strip) {
    std::vector<std::string> labels;
    for (const auto& child : strip.children()) {
        const auto& label = static_cast<const ShenFenPaiTextUI&>(*child);
        labels.push_back(label.text() + "@" + std::to_string(static_cast<int>(label.x())));
    }
    return labels;
}

TEST_F(RoleStripTest, TheLabelsFollowTheTablesVersion) {
    // The two entries differ only in id and version text: 200 with "7.0" must give the 天使 and 恶魔
    // labels, 201 with "3.0" the 医生 and 狙击 ones.
    util::ZadoTextGameConst::setFamilyTableText(200, 1, "家族桌", "7.0");
    util::ZadoTextGameConst::setFamilyTableText(201, 1, "家族桌", "3.0");
    ShenFenPaiUI strip;
    // Every setter gets another digit, so a label shows which count it reads: the fourth shows 4
    // or 6, the fifth 5 or 7.
    strip.setSNumText("1");
    strip.setJNumText("2");
    strip.setMNumText("3");
    strip.setYNumText("4");
    strip.setJJNumText("5");
    strip.setTSNumText("6");
    strip.setEMNumText("7");
    struct Case {
        int tableId;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> base = {"卧底 1@0", "侦探 2@100", "平民 3@200"};
    const auto with = [&](const char* fourth, const char* fifth) {
        auto labels = base;
        labels.push_back(fourth);
        labels.push_back(fifth);
        return labels;
    };
    const std::vector<Case> cases = {
        {40, with("医生 4@300", "狙击 5@400")},
        {201, with("医生 4@300", "狙击 5@400")},
        {80, with("医生 4@300", "狙击 5@400")},
        {90, with("天使 6@300", "恶魔 7@400")},
        {200, with("天使 6@300", "恶魔 7@400")},
        {12, base},
        {0, base},
    };
    // One strip runs through all tables; going from 200 to 12 must drop from five labels to three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableId);
        strip.showTextUIByTableId(c.tableId);
        EXPECT_EQ(shownLabels(strip), c.labels);
    }
}

TEST_F(RoleStripTest, ALabelKeepsItsCountAcrossTablesAndAnEmptyCountLeavesTheWordAndASpace) {
    ShenFenPaiUI strip;
    EXPECT_EQ(strip.label(ShenFenPaiUI::kKiller).text(), "");
    // The count is set before any table has been shown and must survive two of them.
    strip.setSNumText("3");
    strip.showTextUIByTableId(12);
    strip.showTextUIByTableId(40);
    EXPECT_EQ(strip.label(ShenFenPaiUI::kKiller).text(), "卧底 3");
    // The text changes at once, without another call that shows a table.
    strip.setSNumText("");
    EXPECT_EQ(strip.label(ShenFenPaiUI::kKiller).text(), "卧底 ");
    EXPECT_FALSE(strip.mouseEnabled());
}

TEST_F(RoleStripTest, TheOwnRoleShowsTheCardsIconAndName) {
    struct Case {
        const char* card;
        const char* icon;
        double x;
        double y;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"0", "PingMingIconPic", 0, 0, "平  民"},
        {"1", "ShaShouIconPic", 0, 0, "卧  底"},
        {"2", "JingChaIconPic", 0, 0, "侦  探"},
        {"3", "YiShengIconPic", 3, 4, "医  生"},
        {"4", "JuJiShouIconPic", 3, 4, "狙击手"},
        {"-1", nullptr, 0, 0, ""},
        {"7", nullptr, 0, 0, ""},
        {"12", nullptr, 0, 0, ""},
    };
    ShenFenUI icon;
    RoomShenFenTextUI name;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Card "1" goes in first, so an unknown card such as "7" must clear an icon and a name
        // that are there, not just leave an empty view empty.
        icon.showShenFen("1");
        name.setText("1");
        icon.showShenFen(c.card);
        name.setText(c.card);
        EXPECT_EQ(name.text(), c.name);
        if (c.icon == nullptr) {
            EXPECT_EQ(icon.numChildren(), 0u);
            continue;
        }
        // Exactly one child proves that the new icon replaced the one of card "1" and was not
        // stacked on it.
        ASSERT_EQ(icon.numChildren(), 1u);
        EXPECT_EQ(icon.getChildAt(0)->name(), c.icon);
        EXPECT_EQ(icon.getChildAt(0)->x(), c.x);
        EXPECT_EQ(icon.getChildAt(0)->y(), c.y);
    }
    // The last case has already emptied the view, so this removal runs with nothing to remove.
    icon.removeAllShenFen();
    EXPECT_EQ(icon.numChildren(), 0u);
}

TEST_F(RoleStripTest, TheLevelBarShowsFromItsBottomEdgeUpToTheClampedLevel) {
    GameSetForm panel;
    const double full = 170;
    struct Case {
        int level;
        double height;
    };
    // The top moves against the height: level 50 shows 85 of 170 from y 85 down, level 0 shows
    // nothing at y 170, and -1 and 150 behave as 0 and 100.
    for (const Case& c :
         std::vector<Case>{{-1, 0}, {0, 0}, {50, full / 2}, {100, full}, {150, full}}) {
        SCOPED_TRACE(c.level);
        panel.setProgBarValue(c.level);
        EXPECT_DOUBLE_EQ(panel.visibleBarHeight(), c.height);
        EXPECT_DOUBLE_EQ(panel.visibleBarTop(), full - c.height);
    }
}

TEST_F(RoleStripTest, TheBackgroundShowsTheVariantsDayArtOrTheNightArt) {
    for (const char* variant : {"yuyin", "text"}) {
        SCOPED_TRACE(variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        GameRoomBGUI background{util::TableVariant::current()};
        background.setBG(0);
        ASSERT_EQ(background.numChildren(), 2u);
        // The second piece of the day art starts at the height of the first.
        EXPECT_EQ(background.getChildAt(1)->y(), background.getChildAt(0)->height());
        background.setBG(1);
        ASSERT_EQ(background.numChildren(), 1u);
        EXPECT_EQ(background.getChildAt(0)->name(), "NightFirstBGPic");
        // A phase that is neither 0 nor 1 gives two pieces again, as by day.
        background.setBG(5);
        EXPECT_EQ(background.numChildren(), 2u);
        EXPECT_FALSE(background.mouseEnabled());
    }
}

}  // namespace
}  // namespace zado::ui::table
