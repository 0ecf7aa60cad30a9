/*
 * Tests the wardrobe pane as a whole: category buttons, sub-menu, item cells, pager and page box,
 * laid over a figure that is lent from outside. Taps on the stage come back as events recorded by
 * name, with the cell index added for item taps. Many checks read child indexes, because stacking
 * decides what is seen and what can be tapped. Items reach the cells one page at a time, and a new
 * page also resets the selection.
 */
#include "zado/ui/wardrobe/WoDeXingXiangPane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/display/ViewFinder.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/ShellFixture.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::wardrobe {
namespace {

using ::common::util::StaticHttpClientContainer;
using entity::GeRenXingXiangEntity;

// Ids start at 1, so cell i holds id i + 1 and an id of 0 can stand for an empty cell in the
// checks.
std::vector<GeRenXingXiangEntity> records(int count) {
    std::vector<GeRenXingXiangEntity> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].setId(i + 1);
        rows[static_cast<std::size_t>(i)].setItemType("faxing");
        rows[static_cast<std::size_t>(i)].setItemName("n" + std::to_string(i + 1));
    }
    return rows;
}

class WoDeXingXiangPaneTest : public ShellFixture {
protected:
    WoDeXingXiangPaneTest() {
        StaticHttpClientContainer::setHttpClient(&pictures);
        stage.addChild(pane);
        for (const std::string& event :
             {WardrobeScreen::Events::kQuanBu, WardrobeScreen::Events::kTaoZhuang,
              WardrobeScreen::Events::kClickWuPin, WardrobeScreen::Events::kClose,
              ChildMenuUI::Events::kKuZi}) {
            listening.push_back(pane->addEventListener(event, [this, event] {
                raised.push_back(event);
                // The index is read from the pane while the event is being raised and added to the
                // name, so a tap on cell 6 is recorded as ClickWuPinEvent6.
                if (event == WardrobeScreen::Events::kClickWuPin) {
                    raised.back() += std::to_string(pane->clickWuPinEvent().getIndex());
                }
            }));
        }
    }
    // The picture client belongs to this fixture, so the global pointer to it is cleared before
    // the member is destroyed.
    ~WoDeXingXiangPaneTest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // The page holds pointers into the caller's rows. A temporary such as records(3) lives until
    // the call returns, and the pane is not asked to read the rows after that.
    void fill(const std::vector<GeRenXingXiangEntity>& rows) {
        std::vector<const GeRenXingXiangEntity*> page;
        for (const auto& row : rows) {
            page.push_back(&row);
        }
        pane->setWuPinList(WardrobeScreen::ItemPage(page), "http://cdn");
    }
    std::string nameAt(std::size_t index) const {
        const auto& child = *pane->children()[index];
        return child.name().empty() ? child.className() : child.name();
    }
    // Gives the position in the stacking order, where a higher index is drawn in front.
    std::size_t indexOf(const platform::DisplayObject& view) const {
        return static_cast<std::size_t>(pane->getChildIndex(&view));
    }

    platform::ScriptedHttpClient pictures;
    std::shared_ptr<WoDeXingXiangPane> pane =
        std::make_shared<WoDeXingXiangPane>(std::make_shared<killrw::RenWuUtil>(), loop);
    // A bare sprite stands for the player's figure, since the pane only has to place, scale and
    // stack it.
    std::shared_ptr<platform::Sprite> figure = std::make_shared<platform::Sprite>();
    std::vector<std::string> raised;
    std::vector<platform::Subscription> listening;
};

TEST_F(WoDeXingXiangPaneTest, TheSubMenuGoesAboveTheBorrowedFigureAndBeneathTheCategories) {
    EXPECT_EQ(nameAt(3), "QuanBuSelBtnPic") << "all items are selected at first";
    EXPECT_EQ(pane->numChildren(), 23u);
    pane->showPlayerInfo(figure);
    EXPECT_DOUBLE_EQ(figure->x(), 28);
    EXPECT_DOUBLE_EQ(figure->y(), 69);
    EXPECT_DOUBLE_EQ(figure->scaleY(), 0.8);
    pane->showTypeSelBtn("fuzhuang");
    // The figure is at 17 and the selected clothing category at 19. Once opened, the sub-menu sits
    // between them at 18.
    EXPECT_EQ(indexOf(*figure), 17u);
    EXPECT_EQ(nameAt(19), "FuZhuangSelBtnPic");
    pane->showChildMenuUI("fuzhuang");
    EXPECT_EQ(indexOf(pane->childMenu()), 18u);
    EXPECT_DOUBLE_EQ(pane->childMenu().x(), 534);
    EXPECT_DOUBLE_EQ(pane->childMenu().y(), 100);
    // Changing the group also moves the sub-menu down, from 100 to 142.
    pane->showChildMenuUI("wuguan");
    EXPECT_DOUBLE_EQ(pane->childMenu().y(), 142);
    // An unknown word empties the sub-menu but leaves it where the last known group put it.
    pane->showChildMenuUI("other");
    EXPECT_DOUBLE_EQ(pane->childMenu().y(), 142) << "another word keeps the last height";
    EXPECT_TRUE(pane->childMenu().children().empty());
    // A word of no category leaves the plain all-items button off the screen as well.
    pane->showTypeSelBtn("none");
    EXPECT_EQ(platform::ViewFinder::findShown(*pane, "QuanBuButtonPic"), nullptr);
}

TEST_F(WoDeXingXiangPaneTest, TheCellsAndThePagerLieOnTheirGrid) {
    const auto& cells = pane->getItemList();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_DOUBLE_EQ(cells[0]->x(), 22);
    EXPECT_DOUBLE_EQ(cells[0]->y(), 668);
    // Cell 5 is in the second column of the second row, four cells to a row. One column step is
    // 154 + 16 and one row step is 204 + 8, which gives 192 and 880.
    EXPECT_DOUBLE_EQ(cells[5]->x(), 22 + 154 + 16);
    EXPECT_DOUBLE_EQ(cells[5]->y(), 668 + 204 + 8);
    // Cell 3 ends the first row, so its right edge is the one that could pass the screen width of
    // 720.
    EXPECT_LE(cells[3]->x() + cells[3]->width(), 720) << "the grid stays on the screen";
    // The counter's place depends on the width of the left button's art, so it is computed here
    // from that width.
    EXPECT_DOUBLE_EQ(pane->pageCounter().x(), 158 + pane->getLButtonPic()->width());
    EXPECT_DOUBLE_EQ(pane->goControl()->y(), 1097);
    EXPECT_TRUE(zado::testsupport::TestFinger::unreachableControls(stage, *pane).empty());
}

TEST_F(WoDeXingXiangPaneTest, ATapOnACellRaisesItsIndexAndSelectsOnlyAFilledCell) {
    fill(records(3));
    // Only cells 0 to 2 are filled. A tap on empty cell 6 still raises its index but brings up no
    // frame.
    ASSERT_TRUE(tapOn(*pane->getItemList()[6]));
    EXPECT_EQ(raised, std::vector<std::string>{"ClickWuPinEvent6"});
    EXPECT_EQ(pane->pressedFrame().parent(), nullptr);
    ASSERT_TRUE(tapOn(*pane->getItemList()[1]));
    ASSERT_TRUE(tapOn(*pane->getItemList()[2]));
    // Selecting cell 2 must take the details away from cell 1, as a single cell is selected at a
    // time.
    EXPECT_FALSE(pane->getItemList()[1]->showsMiaoShu());
    EXPECT_TRUE(pane->getItemList()[2]->showsMiaoShu());
    EXPECT_DOUBLE_EQ(pane->pressedFrame().x(), pane->getItemList()[2]->x());
    // The frame is the last child, so it is drawn over the cells.
    EXPECT_EQ(indexOf(pane->pressedFrame()), pane->numChildren() - 1);
    // The frame lets taps through to the cell beneath.
    ASSERT_TRUE(tapOn(*pane->getItemList()[2]));
    // Any refill takes selection and frame away, even with the same items.
    fill(records(3));
    EXPECT_FALSE(pane->getItemList()[2]->showsMiaoShu());
    EXPECT_EQ(pane->pressedFrame().parent(), nullptr);
}

TEST_F(WoDeXingXiangPaneTest, AListFillsAtMostEightCellsAndNoListLeavesThemAsTheyWere) {
    fill(records(12));
    // Twelve rows meet eight cells. Cell 7 gets id 8, and ids 9 to 12 are left out.
    EXPECT_EQ(pane->getWpId(7), 8);
    fill(records(2));
    EXPECT_EQ(pane->getWpId(1), 2);
    // The shorter page empties the cells beyond it: cell 2 held id 3 and now reads 0, with a
    // single child left.
    EXPECT_EQ(pane->getWpId(2), 0);
    EXPECT_EQ(pane->getItemList()[2]->children().size(), 1u);
    // No list differs from an empty list: the cells keep the last page, so cell 1 still holds id
    // 2.
    pane->setWuPinList(std::nullopt, "http://cdn");
    EXPECT_EQ(pane->getWpId(1), 2);
    // Indexes on either side of 0 to 7 read 0, the same answer an empty cell gives.
    EXPECT_EQ(pane->getWpId(8), 0);
    EXPECT_EQ(pane->getWpId(-1), 0);
}

TEST_F(WoDeXingXiangPaneTest, SelectedPicturesRaiseNothingAndEveryControlRaisesItsEvent) {
    pane->showPlayerInfo(figure);
    // The tap does land on the picture, hence the assertion on its result, but it raises no event.
    ASSERT_TRUE(tapOn(*platform::ViewFinder::findShown(*pane, "QuanBuSelBtnPic")));
    EXPECT_TRUE(raised.empty());
    ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, "TaoZhuangBtnPic"));
    pane->showTypeSelBtn("fuzhuang");
    pane->showChildMenuUI("fuzhuang");
    // This button belongs to the sub-menu, yet the listener is on the pane, so the pane must pass
    // the sub-menu's events on.
    ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, "KuZiButtonPic"));
    ASSERT_TRUE(tapOn(*pane->closeControl()));
    EXPECT_EQ(raised, (std::vector<std::string>{"clickTaoZhuangBtnPic", "clickKuZiBtnPic",
                                                "clickMyFigureUICloseBtn"}));
    // The pane leaves the sub-menu to the controller.
    pane->showTypeSelBtn("taozhuang");
    // Choosing another category leaves the open sub-menu in place. It goes only when its removal
    // is asked for.
    EXPECT_EQ(pane->childMenu().parent(), pane.get());
    pane->removeChildMenuUI();
    EXPECT_EQ(pane->childMenu().parent(), nullptr);
}

TEST_F(WoDeXingXiangPaneTest, TheGoBoxOpensOnTopKeepsItsDigitsAndClosesOnItsBackdrop) {
    ASSERT_TRUE(tapOn(*pane->goControl()));
    // The pane hands out its box as const, while the test has to type into it and raise its
    // events.
    auto& box = const_cast<shell::PostGoPageConutTextUI&>(pane->goPageBox());
    EXPECT_EQ(indexOf(box), pane->numChildren() - 1);
    box.setValue("12");
    // The box's own close event is raised directly in place of a tap on the backdrop.
    box.dispatchEvent(shell::PostGoPageConutTextUI::kCloseEvent);
    EXPECT_EQ(box.parent(), nullptr);
    ASSERT_TRUE(tapOn(*pane->goControl()));
    // The digits survive closing and reopening, so the page value is still 12.
    EXPECT_EQ(pane->getPageValue(), "12");
}

}  // namespace
}  // namespace zado::ui::wardrobe
