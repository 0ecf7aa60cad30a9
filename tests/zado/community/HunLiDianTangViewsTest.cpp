/*
 * Drives the pane through the display tree: the fixture puts the pane's view on a stage and
 * records the screen events it raises, then the tests fill the cells, tap controls by name and
 * read back texts, figures and recorded events. Cells have to be filled before a dialog can be
 * opened from one, because the blessing button is looked up inside the cell. A dialog passes its
 * typed count on by raising the confirm event, after which the pane answers for the count and the
 * selected couple.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "support/TestFinger.h"
#include "zado/ui/community/HunLiDianTangPane.h"

using zado::entity::QingLvInfo;
using zado::ui::community::HunLiDianTangInfoCellUI;
using zado::ui::community::HunLiDianTangPane;
using Events = zado::ui::community::HunLiDianTangScreen::Events;
using Strings = std::vector<std::string>;
using zado::testsupport::TestFinger;

namespace {

// The id is appended to both names, so a test can tell which couple a cell or the dialog took. The
// man's figure string has seventeen values and the woman's two, and the names hold markup and an
// ampersand to show that they are not interpreted.
QingLvInfo couple(const std::string& id) {
    return {id,
            "<b>阿强</b>" + id,
            "3",
            "10",
            "0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;-2",
            "小美 & " + id,
            "40",
            "5",
            "1;2",
            "25",
            "2026-05-20 13:14:00.0"};
}

// The hall's real views on a stage, with the events they raise.
class HunLiDianTangViewsTest : public ShellFixture {
protected:
    HunLiDianTangViewsTest() {
        stage.addChild(pane.view());
        for (const std::string* event :
             {&Events::kZhuFuPH, &Events::kShiJianPH, &Events::kLeft, &Events::kRight,
              &Events::kSendZhuFuQueDing, &Events::kClose}) {
            // The callback copies the pointer to the static event name, not the loop variable, so
            // it stays valid after the loop ends.
            listening.push_back(
                pane.view()->addEventListener(*event, [this, event] { raised.push_back(*event); }));
        }
        // Each test begins from the state this call sets up; the dialog test calls it again to
        // check what it resets.
        pane.initHunLiDianTangPane();
    }

    platform::DisplayObject* find(std::string_view name) {
        return platform::ViewFinder::findByName(*pane.view(), name);
    }
    // A view that is not found counts as not shown, and one that is found must also have the stage
    // as its root.
    bool shows(std::string_view name) {
        const platform::DisplayObject* view = find(name);
        return view != nullptr && view->root() == &stage;
    }
    // The search result is dereferenced at once, so call this only while the input can be found,
    // as the tests do after opening the dialog.
    platform::TextField& input() {
        return static_cast<platform::TextField&>(*find("HunYinDianTangSendZhuFuInputTextUIField"));
    }
    // The last child is drawn over its siblings, so its class name tells what lies on top. The
    // pane's view needs at least one child.
    std::string topChild() {
        auto& root = static_cast<platform::Sprite&>(*pane.view());
        return root.getChildAt(root.numChildren() - 1)->className();
    }
    // Opens the dialog from the blessing button of the cell.
    void openDialog(std::size_t cell) {
        // The search starts at the cell and not at the pane, because every filled cell has a
        // button of this name. A failed assertion here leaves only this helper, and the calling
        // test runs on.
        ASSERT_TRUE(tapOn(*platform::ViewFinder::findByName(
            const_cast<HunLiDianTangInfoCellUI&>(pane.cell(cell)), "HunYinDianTangSendZFBtn")));
    }

    HunLiDianTangPane pane{std::make_shared<killrw::RenWuUtil>(), loop};
    Strings raised;
    // Declared last and therefore destroyed first, before the pane it listens to and the list its
    // callbacks write to.
    std::vector<platform::Subscription> listening;
};

TEST_F(HunLiDianTangViewsTest, ACellShowsTheCoupleAndEmptyCellsShowNothing) {
    pane.setHunLiDianTangInfoCellInfo("http://cdn", {couple("7"), couple("8")});
    const HunLiDianTangInfoCellUI& cell = pane.cell(0);
    EXPECT_EQ(cell.getId(), "7");
    EXPECT_EQ(cell.getManUserNameTextUI(), "<b>阿强</b>7") << "names show as plain text";
    EXPECT_EQ(cell.getWomenUserNameTextUI(), "小美 & 7");
    EXPECT_EQ(cell.zhuFuCountText(), "祝福:25");
    EXPECT_EQ(cell.dateText(), "2026-05-20\n13:14:00");
    // Each of the first sixteen values equals its own index, so 15 at index 15 also shows that
    // nothing shifted.
    EXPECT_EQ(cell.manFigure().parts()[15], 15) << "the background value is not read";
    EXPECT_EQ(cell.womenFigure().parts()[1], 2);
    EXPECT_EQ(cell.womenFigure().parts()[2], 0) << "missing values read as 0";
    EXPECT_DOUBLE_EQ(cell.womenFigure().scaleX(), 0.325);
    EXPECT_DOUBLE_EQ(cell.manFigure().scaleX(), 0.3);
    EXPECT_EQ(cell.manFigure().parent(), &cell);
    // Two couples fill cells 0 and 1; the cells after them keep the id "-1" and have no children.
    for (std::size_t empty : {2u, 3u}) {
        EXPECT_EQ(pane.cell(empty).numChildren(), 0u) << empty;
        EXPECT_EQ(pane.cell(empty).getId(), "-1");
    }
    // "-1" is the id that empty cells carry, so this update names no couple. The next one finds
    // cell 1 by its id and leaves cell 0 at 25.
    pane.updateQingLvZhuFuById("-1", "99");
    pane.updateQingLvZhuFuById("8", "26");
    EXPECT_EQ(pane.cell(1).zhuFuCountText(), "祝福:26");
    EXPECT_EQ(pane.cell(0).zhuFuCountText(), "祝福:25");

    QingLvInfo bare = couple("9");
    bare.manxingxiang.clear();
    // Filling with one couple must also empty cell 1, which still held couple 8.
    pane.setHunLiDianTangInfoCellInfo("http://cdn", {bare});
    EXPECT_EQ(pane.cell(0).manFigure().parent(), nullptr) << "an empty figure string draws none";
    EXPECT_EQ(pane.cell(1).numChildren(), 0u);
}

// The line break is there even when the time or the whole text is missing, and whatever follows
// the seconds is dropped, such as ".5 x".
TEST_F(HunLiDianTangViewsTest, WeddingTimesSplitIntoDateAndTime) {
    EXPECT_EQ(HunLiDianTangInfoCellUI::dateLinesOf("2026-05-20 13:14:00"), "2026-05-20\n13:14:00");
    EXPECT_EQ(HunLiDianTangInfoCellUI::dateLinesOf("2026-05-20"), "2026-05-20\n");
    EXPECT_EQ(HunLiDianTangInfoCellUI::dateLinesOf("2026-05-20 13:14:00.5 x"),
              "2026-05-20\n13:14:00");
    EXPECT_EQ(HunLiDianTangInfoCellUI::dateLinesOf(""), "\n");
}

TEST_F(HunLiDianTangViewsTest, OnlyThePlainLookOfATabTakesATap) {
    EXPECT_EQ(pane.pageCountText(), "1/1");
    EXPECT_TRUE(shows("HunLiDianTangZhuFuPHSelBtn"));
    EXPECT_FALSE(shows("HunLiDianTangZhuFuPHBtn"));
    EXPECT_TRUE(shows("HunLiDianTangShiJianPHBtn"));
    TestFinger::tap(stage, "HunLiDianTangZhuFuPHSelBtn");
    EXPECT_TRUE(raised.empty()) << "the selected look answers no tap";
    ASSERT_TRUE(TestFinger::tap(stage, "HunLiDianTangShiJianPHBtn"));
    // These calls swap the two looks, which gives the first tab back its plain look; the next tap
    // needs it.
    pane.showHunLiDianTangZhuFuPHBtn();
    pane.showHunLiDianTangShiJianPHSelBtn();
    ASSERT_TRUE(TestFinger::tap(stage, "HunLiDianTangZhuFuPHBtn"));
    for (const char* control : {"HunYinDianTangLeftBtn", "HunYinDianTangRightBtn", "GuanBiBtn"}) {
        ASSERT_TRUE(TestFinger::tap(stage, control)) << control;
    }
    // The events come in the order of the taps, and the earlier tap on the selected look left no
    // entry.
    EXPECT_EQ(raised, (Strings{Events::kShiJianPH, Events::kZhuFuPH, Events::kLeft, Events::kRight,
                               Events::kClose}));
}

TEST_F(HunLiDianTangViewsTest, TheDialogShowsTheCoupleAndTheCostAndConfirmsATypedCount) {
    pane.setHunLiDianTangInfoCellInfo("http://cdn", {couple("7"), couple("8")});
    openDialog(1);
    EXPECT_EQ(pane.getSelId(), "8");
    EXPECT_EQ(pane.dialog().qingLvNameText(), "小美 & 8\n<b>阿强</b>8");
    EXPECT_EQ(pane.dialog().useJinDouText(), "0金豆");
    // The letter is dropped and the digits join to 25, which is also the cost shown.
    TestFinger::type(stage, input(), "2a5");
    EXPECT_EQ(pane.dialog().useJinDouText(), "25金豆") << "the input takes digits only";
    input().setText("");
    // The change event is dispatched by hand so that the cost is worked out again from the emptied
    // text, which counts as 0.
    input().dispatchEvent(platform::TextField::kChangeEvent);
    EXPECT_EQ(pane.dialog().useJinDouText(), "0金豆");

    ASSERT_TRUE(TestFinger::tap(stage, "HunYinDianTangSendZhuFuQueDingBtn"));
    EXPECT_FALSE(shows("HunYinDianTangSendZhuFuConfirmUI"));
    EXPECT_TRUE(raised.empty()) << "an empty count sends nothing";

    openDialog(0);
    // The leading zero shows that the count is handed on as typed text and not as a number.
    TestFinger::type(stage, input(), "025");
    ASSERT_TRUE(TestFinger::tap(stage, "HunYinDianTangSendZhuFuQueDingBtn"));
    EXPECT_EQ(raised, Strings{Events::kSendZhuFuQueDing});
    EXPECT_EQ(pane.getSendZhuFuCount(), "025");
    EXPECT_EQ(pane.getSelId(), "7");

    openDialog(1);
    TestFinger::type(stage, input(), "3");
    // Cancelling closes the dialog without an event, and the count stays at the "025" confirmed
    // before, not the 3 typed here.
    ASSERT_TRUE(TestFinger::tap(stage, "HunYinDianTangSendZhuFuCancelBtn"));
    EXPECT_FALSE(shows("HunYinDianTangSendZhuFuConfirmUI"));
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(pane.getSendZhuFuCount(), "025");

    pane.setMessage("送祝福成功。");
    EXPECT_EQ(topChild(), "MessageSimUI") << "the prompt lies over everything";
    // Starting the pane again takes the prompt off the top, forgets the selection and the count,
    // and empties the cells.
    pane.initHunLiDianTangPane();
    EXPECT_EQ(pane.getSelId(), "-1");
    EXPECT_EQ(pane.getSendZhuFuCount(), "0");
    EXPECT_NE(topChild(), "MessageSimUI");
    EXPECT_EQ(pane.cell(0).numChildren(), 0u);
}

}  // namespace
