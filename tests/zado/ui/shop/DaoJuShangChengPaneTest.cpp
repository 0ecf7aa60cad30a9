/*
 * Exercises the shop pane on a stage: where its parts lie, how a page of mixed outfit and card
 * records fills the grid, and which events taps raise. The fixture adds the pane to the stage and
 * logs each listened event in raised. Tests load records with fill, act through taps or direct
 * calls, and then compare child order, coordinates and that log. A picture arrives only after the
 * test answers its request and turns the loop, so tests that tap a picture do both first.
 */
#include "zado/ui/shop/DaoJuShangChengPane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/display/ViewFinder.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/picture/CraftedPictures.h"
#include "support/ShellFixture.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shop {
namespace {

using ::common::util::StaticHttpClientContainer;
using entity::GameItemsEntity;
using entity::PropItemsEntity;
using util::ZadoGameConst;

// Derives the fields from the id so a test can tell which record a cell holds: 1002 gives the name
// 衣服1002 and item number 1002 % 9 + 1 = 4. For ids from 0 up the number stays within 1 to 9.
GameItemsEntity outfit(int id) {
    GameItemsEntity item;
    item.setId(id);
    item.setItemType("yifu");
    item.setItemNumber(id % 9 + 1);
    item.setItemName("衣服" + std::to_string(id));
    item.setJiaGe1(100);
    item.setShuoMing("说明" + std::to_string(id));
    return item;
}

// A cell picture of the content server's size, for the cells' downloads.
std::string pngBytes() {
    const platform::Bytes png = crafted::png(80, 80);
    return {png.begin(), png.end()};
}

// Named after its id in the same way, so card(7) reads 卡7 in its cell.
PropItemsEntity card(int id) {
    PropItemsEntity prop;
    prop.setId(id);
    prop.setPropType(1);
    prop.setPropName("卡" + std::to_string(id));
    prop.setJiaGe1(200);
    return prop;
}

class DaoJuShangChengPaneTest : public ShellFixture {
protected:
    DaoJuShangChengPaneTest() {
        // The pane member is already built when this body runs, so the client is in place before
        // the first record reaches a cell rather than before the pane exists.
        StaticHttpClientContainer::setHttpClient(&pictures);
        stage.addChild(pane);
        for (const std::string& event :
             {ShopScreen::Events::kTuiJian, ShopScreen::Events::kDaoJu,
              ShopScreen::Events::kWuPinPic, ShopScreen::Events::kGouMai,
              ShopScreen::Events::kZengSong, ShopScreen::Events::kBuyProp,
              ShopScreen::Events::kWuPinOver, ShopScreen::Events::kWuPinOut,
              ShopScreen::Events::kPropBuyConfirm, ShopScreen::Events::kClose,
              wardrobe::ChildMenuUI::Events::kKuZi}) {
            // The subscriptions go into the last declared member, which is destroyed first, while
            // the pane and the log they refer to still exist.
            listening.push_back(pane->addEventListener(event, [this, event] {
                // The index is read at the moment of the event and appended to its name, so a buy
                // tap on the outfit in slot 1 is logged as clickGouMaiBtn1.
                raised.push_back(event + std::to_string(pane->clickedIndex()));
            }));
        }
    }
    // The client is a member of this fixture, so the container has to let go of it before the
    // members are destroyed.
    ~DaoJuShangChengPaneTest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // A page of outfit and card records, in the order the kinds are given ('o' or 'c').
    void fill(const std::string& kinds) {
        // Clearing destroys the records of the earlier page, so nothing may reach them through the
        // old pointers from here on.
        outfits.clear();
        cards.clear();
        // The goods keep pointers into these vectors. Reserving room for the whole page in both
        // means that no emplace_back below moves the elements and leaves those pointers dangling.
        outfits.reserve(kinds.size());
        cards.reserve(kinds.size());
        std::vector<ShopGoods> goods;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // Ids follow the slot: an outfit in slot 4 gets 1004, a card in slot 5 gets 6. Any
            // letter other than 'o' makes a card.
            if (kinds[i] == 'o') {
                goods.emplace_back(&outfits.emplace_back(outfit(static_cast<int>(1000 + i))));
            } else {
                goods.emplace_back(&cards.emplace_back(card(static_cast<int>(i + 1))));
            }
        }
        pane->setWuPinList(goods, "http://cdn");
    }
    // A child without a name answers with its class name, so unnamed parts can be compared as
    // well.
    std::string nameAt(std::size_t index) const {
        const auto& child = *pane->children()[index];
        return child.name().empty() ? child.className() : child.name();
    }
    std::size_t indexOf(const platform::DisplayObject& view) const {
        return static_cast<std::size_t>(pane->getChildIndex(&view));
    }
    // Shown here means being a direct child of the pane; the visible flag is not looked at.
    bool shows(const platform::DisplayObject& view) const { return view.parent() == pane.get(); }

    platform::ScriptedHttpClient pictures;
    std::shared_ptr<DaoJuShangChengPane> pane =
        std::make_shared<DaoJuShangChengPane>(std::make_shared<killrw::RenWuUtil>(), loop);
    // Storage for the records of the current page; the pane receives pointers to these elements,
    // not the vectors.
    std::vector<GameItemsEntity> outfits;
    std::vector<PropItemsEntity> cards;
    std::vector<std::string> raised;
    std::vector<platform::Subscription> listening;
};

TEST_F(DaoJuShangChengPaneTest, TheFirstTenPartsStackInTheirOrderAtTheirPlaces) {
    const std::vector<std::string> order = {"DaoJuShangChengBGPic",
                                            "DaoJuShangChengCloseBtn",
                                            "TuiJianSelBtnPic",
                                            "DaoJuBtnPic",
                                            "FuZhuangBtnPic",
                                            "TaoZhuangBtnPic",
                                            "FaXingButtonPic",
                                            "WuGuanBtnPic",
                                            "ShouShiBtnPic",
                                            "TextField",
                                            "TextField",
                                            "LButtonPic",
                                            "RButtonPic",
                                            "XingBieQieHuanButtonPic",
                                            "PostPageConutTextUI",
                                            "GoBtn"};
    // These sixteen parts are the baseline for later counts: one box or figure on top makes 17,
    // and an emptied grid returns to 16.
    ASSERT_EQ(pane->numChildren(), order.size()) << "cells, menu, box and dialogs wait unshown";
    // The background at place 0 counts towards the size above, but its name is not compared.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(nameAt(i), order[i]) << i;
    }
    const auto& parts = pane->parts();
    struct Place {
        const platform::DisplayObject& view;
        double x;
        double y;
    };
    const double closeWidth = parts.close()->width();
    // Places that depend on a picture's size are worked out from the parts themselves: the second
    // category look lies 4 below the first, and the page counter starts where the left arrow ends,
    // at 158 plus its width.
    for (const Place& place : {
             Place{*parts.close(), parts.background()->width() - closeWidth - 2,
                   2 + parts.close()->height()},
             Place{*pane->children()[2], 386, 78},
             Place{*pane->children()[3], 386, 78 + pane->children()[2]->height() + 4},
             Place{parts.moneyText(), 96, 601},
             Place{parts.silverText(), 353, 601},
             Place{*pane->getLButtonPic(), 158, 1087},
             Place{*pane->getRButtonPic(), 424, 1087},
             Place{*pane->getXingBieQieHuanButtonPic(), 544, 588},
             Place{parts.pageCounter(), 158 + pane->getLButtonPic()->width(), 1105},
             Place{*parts.go(), 515, 1097},
         }) {
        SCOPED_TRACE(place.view.name());
        EXPECT_DOUBLE_EQ(place.view.x(), place.x);
        EXPECT_DOUBLE_EQ(place.view.y(), place.y);
    }
    EXPECT_DOUBLE_EQ(parts.moneyText().width(), 118);
    EXPECT_DOUBLE_EQ(parts.silverText().width(), 140);
    // Child 8 is the last look of the category column, so its lower edge is the one that could run
    // into the counters at y 601.
    EXPECT_LE(pane->children()[8]->y() + pane->children()[8]->height(), 601)
        << "the column ends above the counters";
}

TEST_F(DaoJuShangChengPaneTest, CellsTakeTheirSlotOnTheGridAndTheDialogsCentreOnTheBackground) {
    struct Slot {
        int index;
        double x;
        double y;
    };
    // Slots run in rows of four, 170 apart across and 212 down from (22, 668). Slot 7 is column 3
    // of row 1, which gives x = 22 + 510 = 532 and y = 668 + 212 = 880.
    for (const Slot& slot :
         {Slot{0, 22, 668}, Slot{3, 22 + 3 * 170, 668}, Slot{4, 22, 880}, Slot{7, 532, 880}}) {
        SCOPED_TRACE(slot.index);
        // Each slot has an outfit cell and a card cell at the same place, since a record of either
        // kind may land there. Both are placed before they are ever shown. The casts give the list
        // a single pointer type.
        for (const platform::DisplayObject* cell :
             {static_cast<const platform::DisplayObject*>(
                  pane->getFuZhuangList()[static_cast<std::size_t>(slot.index)].get()),
              static_cast<const platform::DisplayObject*>(
                  pane->getPropUIList()[static_cast<std::size_t>(slot.index)].get())}) {
            EXPECT_DOUBLE_EQ(cell->x(), slot.x);
            EXPECT_DOUBLE_EQ(cell->y(), slot.y);
        }
    }
    // Slot 7 lies furthest right and lowest, so its edges stand for those of the grid.
    EXPECT_LE(532 + pane->getFuZhuangList()[7]->width(), 720);
    EXPECT_LE(880 + pane->getFuZhuangList()[7]->height(), 1087) << "the grid ends above the pager";
    const auto& background = *pane->parts().background();
    // The three dialogs have their places before being opened; half of the space left over by each
    // goes on either side of it.
    for (const platform::DisplayObject* dialog :
         {static_cast<const platform::DisplayObject*>(&pane->getOpenDialogUI()),
          static_cast<const platform::DisplayObject*>(&pane->zengSongDialog()),
          static_cast<const platform::DisplayObject*>(&pane->propBuyDialog())}) {
        EXPECT_DOUBLE_EQ(dialog->x(), (background.width() - dialog->width()) / 2);
        EXPECT_DOUBLE_EQ(dialog->y(), (background.height() - dialog->height()) / 2);
    }
}

TEST_F(DaoJuShangChengPaneTest,
       APageShowsEachSlotWithTheCellOfItsRecordsKindDirectlyAboveTheBackground) {
    fill("ooooocccc");  // nine records: the ninth is left out
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The page holds outfits in slots 0 to 4 and cards in 5 to 7.
        const bool isCard = i >= 5;
        const platform::DisplayObject& shown =
            isCard ? static_cast<const platform::DisplayObject&>(*pane->getPropUIList()[i])
                   : *pane->getFuZhuangList()[i];
        const platform::DisplayObject& other =
            isCard ? static_cast<const platform::DisplayObject&>(*pane->getFuZhuangList()[i])
                   : *pane->getPropUIList()[i];
        // Cells go in straight above the background at place 0, so slot i is child i + 1 and the
        // remaining parts move up behind the cells.
        EXPECT_EQ(indexOf(shown), i + 1);
        EXPECT_FALSE(shows(other));
    }
    // Both lookups take a slot and return the record's id: slot 4 holds outfit 1000 + 4, slot 5
    // holds card 5 + 1.
    EXPECT_EQ(pane->getBiaoId(4), 1004);
    EXPECT_EQ(pane->getPropIdByIndex(5), 6);
    EXPECT_EQ(pane->getBiaoId(8), 0) << "no ninth slot";
    EXPECT_EQ(pane->getFuZhuangList()[2]->nameUI().text(), "衣服1002");
    EXPECT_EQ(pane->getPropUIList()[6]->nameUI().text(), "卡7");

    pane->showItemPressedBGPic(2);
    EXPECT_TRUE(shows(pane->pressedHighlight()));
    EXPECT_DOUBLE_EQ(pane->pressedHighlight().x(), 22 + 2 * 170);
    // Going from eight records to one must take the seven unused slots off, and slot 0 must change
    // from its outfit cell to its card cell.
    fill("c");
    EXPECT_TRUE(shows(*pane->getPropUIList()[0]));
    EXPECT_FALSE(shows(*pane->getFuZhuangList()[1]));
    EXPECT_FALSE(shows(pane->pressedHighlight())) << "a new page takes the highlight off";
    // The outfit records were destroyed by the last fill, so the id has to come from the cell's
    // own copy.
    EXPECT_EQ(pane->getFuZhuangList()[1]->getBiaoId(), 1001)
        << "a cell off the view keeps its record";
    fill("");
    EXPECT_EQ(pane->numChildren(), 16u) << "an empty page empties the grid";
}

TEST_F(DaoJuShangChengPaneTest, CellTapsRaiseTheirEventsWithTheSlotAndACardPictureIsHighlighted) {
    fill("ooc");
    const auto& cell = *pane->getFuZhuangList()[1];
    ASSERT_TRUE(tapOn(*cell.getGouMaiBtn()));
    ASSERT_TRUE(tapOn(*cell.getZengSongBtn()));
    ASSERT_TRUE(tapOn(*pane->getPropUIList()[2]->getGouMaiBtn()));
    // A card's buy tap leaves clickedIndex alone, so its entry still ends in the 1 of the outfit
    // tapped before it. The card's slot is found through getBuyIndex, which gives 2.
    EXPECT_EQ(raised, (std::vector<std::string>{"clickGouMaiBtn1", "clickZengSongBtn1",
                                                "clickBuyPropBtn1"}));
    EXPECT_EQ(pane->getBuyIndex(), 2);
    const auto& picture = *pane->getPropUIList()[2]->getWuPinPic();
    // The cells ask for pictures in slot order, one request each, so request 2 belongs to the card
    // in slot 2.
    pictures.respond(2, pngBytes());
    // Turns the loop until the decoded picture arrives. The limit of 200 passes makes a picture
    // that never comes fail the test instead of hanging it.
    for (int pass = 0; pass < 200 && !picture.hasPicture(); ++pass) {
        loop.runOnce(10);
    }
    ASSERT_TRUE(tapOn(picture));
    EXPECT_DOUBLE_EQ(pane->pressedHighlight().x(), pane->getPropUIList()[2]->x());
    // The highlight is the topmost child and lies over the cell, which is why the tap below has to
    // pass through it.
    EXPECT_EQ(indexOf(pane->pressedHighlight()), pane->numChildren() - 1);
    raised.clear();
    // The highlight lets taps through to the cell beneath.
    ASSERT_TRUE(tapOn(*pane->getPropUIList()[2]->getGouMaiBtn()));
    // The tap on the card's picture did not move clickedIndex either, so the entry ends in 1
    // again.
    EXPECT_EQ(raised, std::vector<std::string>{"clickBuyPropBtn1"});
}

TEST_F(DaoJuShangChengPaneTest, AFingerHeldOnAnOutfitPictureShowsTheTipWithoutTakingTheTap) {
    fill("oo");
    const auto& cell = *pane->getFuZhuangList()[1];
    const auto& picture = *cell.getWuPinPic();
    pictures.respond(1, pngBytes());
    for (int pass = 0; pass < 200 && !picture.hasPicture(); ++pass) {
        loop.runOnce(10);
    }
    ASSERT_TRUE(picture.hasPicture());
    // Right of the give button, under where the tip will lie.
    const platform::Point inside = picture.localToGlobal({60, 10});
    // Opens the tip from within the over event, as a controller would, so it appears between the
    // finger going down and being lifted. That is the moment at which it could come between the
    // finger and the picture.
    listening.push_back(pane->addEventListener(ShopScreen::Events::kWuPinOver, [this] {
        pane->showWuPinShuoMingDiaUI(pane->clickedIndex(), "裙子");
    }));
    touch(platform::TouchPhase::Begin, inside.x, inside.y);
    ASSERT_EQ(cell.getWuPinShuoMingDiaUI()->parent(), &cell);
    EXPECT_EQ(cell.getWuPinShuoMingDiaUI()->getUIText(), "裙子");
    touch(platform::TouchPhase::End, inside.x, inside.y);
    // The click still arrives, between over and out, although the tip was opened under the finger.
    EXPECT_EQ(raised,
              (std::vector<std::string>{"overWuPinPic1", "clickWuPinPic1", "outWuPinPic1"}));
    pane->removeWuPinShuoMingDiaUI(1);
    EXPECT_EQ(cell.getWuPinShuoMingDiaUI()->parent(), nullptr);
    EXPECT_EQ(pane->getShuoMing(1), "说明1001");
}

TEST_F(DaoJuShangChengPaneTest, TheSubMenuSitsAtItsGroupsHeightAtStackingPlaceSixteen) {
    struct Case {
        const char* group;
        double y;
    };
    // With eight cells in places 1 to 8, place 16 puts the menu above the grid without making it
    // the topmost child.
    fill("oooooooo");
    // A group without a height of its own gets 165, the same as wuguan.
    for (const Case& c :
         {Case{"shoushi", 100}, Case{"fuzhuang", 160}, Case{"wuguan", 165}, Case{"other", 165}}) {
        SCOPED_TRACE(c.group);
        pane->showChildMenuUI(c.group);
        EXPECT_DOUBLE_EQ(pane->parts().childMenu().x(), 534);
        EXPECT_DOUBLE_EQ(pane->parts().childMenu().y(), c.y);
        EXPECT_EQ(indexOf(pane->parts().childMenu()), 16u);
    }
    pane->showChildMenuUI("fuzhuang");
    // Refilling while the menu is open checks that the new cells go in beneath it rather than on
    // top.
    fill("oooooooo");
    EXPECT_GT(indexOf(pane->parts().childMenu()), indexOf(*pane->getFuZhuangList()[7]))
        << "a later page stays under the menu";
    auto* trousers = platform::ViewFinder::findShown(*pane, "KuZiButtonPic");
    ASSERT_NE(trousers, nullptr);
    ASSERT_TRUE(tapOn(*trousers));
    // Searching from position 0 only is a prefix test; the index appended to the event name does
    // not matter here.
    EXPECT_EQ(raised.back().rfind(wardrobe::ChildMenuUI::Events::kKuZi, 0), 0u);
    pane->removeChildMenuUI();
    // The second call finds the menu already off and must change nothing.
    pane->removeChildMenuUI();
    EXPECT_FALSE(shows(pane->parts().childMenu()));
}

TEST_F(DaoJuShangChengPaneTest, TheCategoryLooksAnswerOnlyWhenNotSelectedAndClearTheDialogs) {
    const auto selected =
        platform::ViewFinder::centre(*platform::ViewFinder::findShown(*pane, "TuiJianSelBtnPic"));
    tap(selected.x, selected.y);
    EXPECT_TRUE(raised.empty()) << "the selected look takes no tap";
    ASSERT_TRUE(tapOn(*platform::ViewFinder::findShown(*pane, "DaoJuBtnPic")));
    // No cell has been tapped yet, so the appended index is still 0.
    EXPECT_EQ(raised, std::vector<std::string>{"clickDaoJuBtnPic0"});

    // Opens the go-to-page box first, so that the dialog changes below can be shown to leave it
    // alone.
    ASSERT_TRUE(tapOn(*pane->parts().go()));
    auto item = outfit(1001);
    pane->showOpenDialog(item, "http://cdn");
    pane->showZengSongDialog(item, "http://cdn");
    EXPECT_FALSE(shows(pane->getOpenDialogUI())) << "one dialog at a time";
    EXPECT_EQ(indexOf(pane->zengSongDialog()), pane->numChildren() - 1);
    pane->showTypeSelBtn("daoju");
    EXPECT_FALSE(shows(pane->zengSongDialog()));
    EXPECT_TRUE(shows(pane->parts().goPageBox())) << "the go-to-page box stays";
    // A selected category swaps its plain look for the one with Sel in its name, so exactly one of
    // the two may be found.
    EXPECT_NE(platform::ViewFinder::findShown(*pane, "DaoJuSelBtnPic"), nullptr);
    EXPECT_EQ(platform::ViewFinder::findShown(*pane, "DaoJuBtnPic"), nullptr);
    pane->showTypeSelBtn("none");
    EXPECT_EQ(platform::ViewFinder::findShown(*pane, "TuiJianBtnPic"), nullptr);
    // No expectation follows: with the item dialogs already off, the calls just have to return.
    pane->removeAllDiaUI();
    pane->removePropBuyDiaUI();
}

TEST_F(DaoJuShangChengPaneTest, TheGoToPageBoxStaysOpenAfterItsGoAndKeepsTheTypedPage) {
    ASSERT_TRUE(tapOn(*pane->parts().go()));
    auto& box = pane->parts().goPageBox();
    EXPECT_EQ(indexOf(box), pane->numChildren() - 1);
    box.setValue("12");
    // This is the button inside the box; parts().go() is the one on the pane that opens it.
    ASSERT_TRUE(tapOn(*pane->getGoButtonPic()));
    EXPECT_TRUE(shows(box));
    EXPECT_EQ(pane->getPageValue(), "12");
    tap(5, 5);
    EXPECT_FALSE(shows(box)) << "a tap on the backdrop closes it";
    // Reopening must show the same box with its text kept. A second box would bring the count
    // below to 18 instead of 17.
    ASSERT_TRUE(tapOn(*pane->parts().go()));
    EXPECT_EQ(pane->getPageValue(), "12");
    EXPECT_EQ(pane->numChildren(), 17u) << "one box";
}

TEST_F(DaoJuShangChengPaneTest, TheFigureIsBorrowedOnceAndTheCountersShowPlainNumbers) {
    auto figure = std::make_shared<platform::Sprite>();
    pane->showPlayerInfo(figure);
    // Showing the same figure twice must leave it in the pane once: 16 parts and one figure make
    // 17.
    pane->showPlayerInfo(figure);
    EXPECT_EQ(indexOf(*figure), pane->numChildren() - 1);
    EXPECT_EQ(pane->numChildren(), 17u);
    EXPECT_DOUBLE_EQ(figure->x(), 28);
    EXPECT_DOUBLE_EQ(figure->y(), 69);
    EXPECT_DOUBLE_EQ(figure->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(figure->scaleY(), 0.8);
    pane->setMoneyText(1500);
    // The fraction is kept without padding zeros, and 1500 has neither a decimal part nor a
    // separator.
    pane->setSilverText(20.5);
    EXPECT_EQ(pane->parts().moneyText().text(), "1500");
    EXPECT_EQ(pane->parts().silverText().text(), "20.5");
    ASSERT_TRUE(tapOn(*pane->parts().close()));
    EXPECT_EQ(raised, std::vector<std::string>{"clickShopUICloseBtn0"});
}

TEST_F(DaoJuShangChengPaneTest, DeviceVariantScreensUseTheDevicePixelArrowsScaled) {
    struct Case {
        const char* screen;
        double scale;
        double width;
    };
    for (const Case& c : {Case{"iphone4", 0.5, 54}, Case{"iphoneX", 1, 60}, Case{"", 1, 60}}) {
        SCOPED_TRACE(c.screen);
        // The screen settings are globals, so they are set before the pane whose arrows are
        // measured is constructed.
        ZadoGameConst::SCREEN_TYPE = c.screen;
        ZadoGameConst::SIZE_X_IOS = 0.5;
        ZadoGameConst::SIZE_Y_IOS = 0.5;
        // Hides the fixture's pane of the same name, which was built before these settings were
        // made.
        DaoJuShangChengPane pane(std::make_shared<killrw::RenWuUtil>(), loop);
        for (const auto& arrow : {pane.getLButtonPic(), pane.getRButtonPic()}) {
            EXPECT_DOUBLE_EQ(arrow->scaleX(), c.scale);
            EXPECT_DOUBLE_EQ(arrow->scaleY(), c.scale);
            // Dividing by the scale gives back the arrow's unscaled width: on iphone4 an arrow 27
            // wide at scale 0.5 comes from a picture of 54. The other two screens keep scale 1
            // although the size factors are 0.5.
            EXPECT_DOUBLE_EQ(arrow->width() / c.scale, c.width);
            EXPECT_DOUBLE_EQ(arrow->y(), 1087);
        }
    }
    // The settings outlive this test, so they are put back for the tests that follow in the same
    // process.
    ZadoGameConst::SCREEN_TYPE.clear();
    ZadoGameConst::SIZE_X_IOS = 0;
    ZadoGameConst::SIZE_Y_IOS = 0;
}

}  // namespace
}  // namespace zado::ui::shop
