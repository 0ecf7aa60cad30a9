/*
 * Checks the list and the HTML text that hang under the stage's GPU root, and the tools that dump
 * a view tree and look views up by name. The list gets its rows from a factory and tells them by
 * index which item to show, so the tests count the factory calls and read what a row showed last.
 * Scrolling is set directly in some tests and driven by touches sent through the stage in another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/GpuHtmlText.h"
#include "platform/display/GpuList.h"
#include "platform/display/Stage.h"
#include "platform/display/TreeDump.h"
#include "platform/display/ViewFinder.h"

using namespace platform;

namespace {

// A row that records what it was asked to show.
class LabelRow : public GpuListRow {
public:
    explicit LabelRow(std::vector<std::string>& labels) : labels_(labels) {
        // The drawing gives the row its size, and the list's row height of 88 is taken from it, so
        // it has to be there as soon as the row is made.
        graphics().beginFill(0x333333);
        graphics().drawRect(0, 0, 660, 88);
    }
    std::string shown;

protected:
    // Runs when the row is given an item and again when that item is invalidated. An index beyond
    // the labels throws instead of reading past the end.
    void showItem(std::size_t index) override { shown = labels_.at(index); }

private:
    // A reference, so that a label changed by a test is seen at the next showItem; a copy would
    // keep the old text.
    std::vector<std::string>& labels_;
};

struct GpuListTest : ::testing::Test {
    Stage stage;
    std::vector<std::string> labels;
    int rowsMade = 0;
    std::shared_ptr<GpuList> list;
    void SetUp() override {
        for (int i = 0; i < 100; ++i) {
            labels.push_back("table " + std::to_string(i));
        }
        list = stage.gpuRoot().addChild(std::make_shared<GpuList>(670, 740, [this] {
            ++rowsMade;
            return std::make_shared<LabelRow>(labels);
        }));
        // The top of the list lies at stage y 260, which the touches in the drag test add to their
        // row offsets.
        list->setPosition(30, 260);
        // Comes after the labels are filled, because with a count the list starts asking rows to
        // show items.
        list->setItemCount(labels.size());
    }
    // One finger goes down, moves halfway, moves to the end and lifts there. The x of 300 lies
    // inside the list, which spans 30 to 700.
    void drag(double fromY, double toY) {
        stage.handleTouch(TouchPhase::Begin, 1, 300, fromY);
        stage.handleTouch(TouchPhase::Move, 1, 300, (fromY + toY) / 2);
        stage.handleTouch(TouchPhase::Move, 1, 300, toY);
        stage.handleTouch(TouchPhase::End, 1, 300, toY);
    }
};

TEST_F(GpuListTest, MakesOnlyTheRowsInViewAndReusesThem) {
    EXPECT_DOUBLE_EQ(list->rowHeight(), 88);
    EXPECT_LE(rowsMade, 11);  // 740 / 88 rounds up to 9, plus the probe row
    // The position is in pixels, so this puts item 50 at the top. Jumping fifty items may cost one
    // more row at most, since those that left the view are used again.
    list->setScrollPosition(88 * 50);
    ASSERT_NE(list->rowForItem(50), nullptr);
    EXPECT_EQ(std::static_pointer_cast<LabelRow>(list->rowForItem(50))->shown, "table 50");
    EXPECT_EQ(list->rowForItem(0), nullptr);
    EXPECT_LE(rowsMade, 12);
    list->setScrollPosition(1e9);
    // The furthest position shows the last row at the bottom edge: 100 * 88 = 8800, less the 740
    // in view, is 8060.
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 100 * 88 - 740);
}

TEST_F(GpuListTest, AChangedItemRedrawsItsRowOnly) {
    // Changing the data alone draws nothing; the row shows the new text once its item is
    // invalidated.
    labels[1] = "changed";
    list->invalidateItem(1);
    EXPECT_EQ(std::static_pointer_cast<LabelRow>(list->rowForItem(1))->shown, "changed");
    list->invalidateItem(99);  // not in view: nothing to draw
    EXPECT_EQ(list->rowForItem(99), nullptr);
}

TEST_F(GpuListTest, ADragScrollsAndIsSeenBeforeTheRowsHearTheMove) {
    // Before the drag item 1 covers y 348 to 436, and the first move lands halfway between 476 and
    // 300, at 388.
    auto rowUnderTheFirstMove = list->rowForItem(1);
    bool scrollingSeenByRow = false;
    // Remembers whether the list was already scrolling when the row heard of a move. The list has
    // to learn of it first, or a row couldn't tell a scroll from a press.
    auto onMove = rowUnderTheFirstMove->addTouchListener(
        TouchType::Move, [&](TouchEvent&) { scrollingSeenByRow |= list->isScrolling(); });
    int taps = 0;
    auto onTap = list->onTap([&] { ++taps; });
    // The finger goes up by 176 pixels, from 476 to 300, and the list follows by exactly two rows.
    // A touch that became a scroll gives no tap.
    drag(260 + 2 * 88 + 40, 260 + 40);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 2 * 88);
    EXPECT_TRUE(scrollingSeenByRow);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_EQ(taps, 0);

    // A small wobble is no scroll, and taps.
    const double before = list->scrollPosition();
    // Five pixels are too few to start a scroll, so the position stays and lifting the finger
    // counts as a tap.
    drag(500, 505);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), before);
    EXPECT_EQ(taps, 1);
}

TEST(GpuHtmlTextTest, AppendsAndScrollsToTheEnd) {
    Stage stage;
    auto text = stage.gpuRoot().addChild(std::make_shared<GpuHtmlText>(690, 100));
    TextFormat base;
    base.size = 26;
    text->field().setDefaultTextFormat(base);
    for (int i = 0; i < 20; ++i) {
        text->appendHtmlText("<p><font size=\"+1\" color=\"#00d8ff\">line " + std::to_string(i) +
                             "</font></p>");
    }
    // Each appended paragraph makes a line of its own, and twenty of them are taller than the 100
    // pixel view, which leaves something to scroll.
    EXPECT_EQ(text->field().numLines(), 20u);
    EXPECT_GT(text->maxScrollPosition(), 0);
    text->setScrollPosition(text->maxScrollPosition() + 50);
    EXPECT_DOUBLE_EQ(text->scrollPosition(), text->maxScrollPosition());
    EXPECT_TRUE(ViewFinder::containsText(stage.gpuRoot(), "line 19"));
    // Shorter text brings the position back in range, and none lies above the top.
    text->setHtmlText("<p>line 0</p><p>line 1</p><p>line 2</p><p>line 3</p>");
    // Four lines still overflow the view, so the end lies above 0. The single word set next fits,
    // and the position falls back to 0.
    EXPECT_DOUBLE_EQ(text->scrollPosition(), text->maxScrollPosition());
    EXPECT_GT(text->scrollPosition(), 0);
    text->setHtmlText("short");
    EXPECT_DOUBLE_EQ(text->scrollPosition(), 0);
    text->setScrollPosition(-5);
    EXPECT_DOUBLE_EQ(text->scrollPosition(), 0);
}

TEST(GpuHtmlTextTest, AnAnchoredViewStandsAtItsAnchorAndShowsWithIt) {
    Stage stage;
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->setPosition(720, 0);
    auto text = stage.gpuRoot().addChild(std::make_shared<GpuHtmlText>(100, 100));
    text->setPosition(20, 85);
    // The text stays a child of the GPU root but counts its position from the panel: 720 + 20 =
    // 740, and 20 once the panel is at 0. When the panel leaves the stage, the text can't be
    // drawn, though it is still in its own tree.
    text->setPlacementAnchor(panel);
    EXPECT_EQ(text->localToGlobal({0, 0}), (Point{740, 85}));
    panel->setX(0);
    EXPECT_EQ(text->localToGlobal({0, 0}), (Point{20, 85}));
    EXPECT_TRUE(text->isDrawable());
    stage.removeChild(panel.get());
    EXPECT_FALSE(text->isDrawable());
}

TEST(TreeDumpTest, DumpsGlobalGeometryAndFindsViewsByName) {
    Stage stage;
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->setName("panel");
    panel->setPosition(100, 50);
    auto field = panel->addChild(std::make_shared<TextField>());
    field->setName("password");
    field->setDisplayAsPassword(true);
    field->setText("secret");
    field->setPosition(10, 10);
    auto hidden = stage.addChild(std::make_shared<Sprite>());
    hidden->setName("password");
    hidden->setVisible(false);

    const nlohmann::json tree = TreeDump::dump(stage);
    EXPECT_EQ(tree["class"], "Stage");
    EXPECT_EQ(tree["width"], 720);
    // Positions in the dump are global: the panel's 100 and the field's 10 give 110. The password
    // is dumped as one star per character, and the text search below doesn't find it either.
    const auto& dumpedField = tree["children"][0]["children"][0];
    EXPECT_EQ(dumpedField["class"], "TextField");
    EXPECT_EQ(dumpedField["text"], "******");
    EXPECT_EQ(dumpedField["x"], 110);
    EXPECT_EQ(dumpedField["width"], 100);
    EXPECT_EQ(tree["children"][1]["visible"], false);

    // The hidden sprite was added later and so lies above the field. The search by name takes it
    // in spite of that, while the search for a touchable view passes over it to the field.
    EXPECT_EQ(ViewFinder::findByName(stage, "password"), hidden.get());  // top-most first
    EXPECT_EQ(ViewFinder::findTouchable(stage, "password"), field.get());
    // The field begins at 110, 60 and measures 100 by 100 without having been given a size, so its
    // middle is 160, 110.
    EXPECT_EQ(ViewFinder::centre(*field), (Point{160, 110}));
    EXPECT_FALSE(ViewFinder::containsText(stage, "secret"));
    // Closes everything inside the panel to touches. The other view of that name is hidden, so
    // nothing is left to find.
    panel->setMouseChildren(false);
    EXPECT_EQ(ViewFinder::findTouchable(stage, "password"), nullptr);
}

}  // namespace
