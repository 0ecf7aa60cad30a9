/*
 * Checks how the table screen is put together for the variants "yuyin" and "text", and how panels
 * opened later find their place among its children. Most tests build a pane, act on it and compare
 * child indices, where a higher index lies above a lower one. Variant, client type and screen type
 * are global values that must be set before a pane is constructed. Each pane that build makes
 * joins the same stage and stays there, so tests that tap use a single pane.
 */
#include "zado/ui/table/GamePane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

using util::ApplicationConst;
using util::ZadoGameConst;

class GamePaneTest : public ShellFixture {
protected:
    // Sets both globals before construction and leaves them set, so a test that builds several
    // panes leaves the values of the last one behind.
    std::shared_ptr<GamePane> build(const std::string& variant,
                                    const std::string& clientType = "android") {
        ApplicationConst::ENTER_ZADO_TYPE = variant;
        ApplicationConst::CLIENTTYPE = clientType;
        auto pane = std::make_shared<GamePane>(nullptr, util::TableVariant::current(), loop);
        stage.addChild(pane);
        return pane;
    }
    // Falls back to the class name for a view without a name, so the lists in these tests may mix
    // both kinds.
    static std::string identity(const platform::DisplayObject& view) {
        return view.name().empty() ? view.className() : view.name();
    }
    static std::vector<std::string> childList(const GamePane& pane) {
        std::vector<std::string> list;
        for (const auto& child : pane.children()) {
            list.push_back(identity(*child));
        }
        return list;
    }
    // The part both variants share: 1 background, 16 seats, 16 pairs of overlay and name area, and
    // 2 more views. These 51 entries fill places 0 to 50, so a variant's own list begins at place
    // 51.
    static std::vector<std::string> seatsList() {
        std::vector<std::string> list = {"GameRoomBGUI"};
        for (int seat = 0; seat < 16; ++seat) {
            list.push_back("seat" + std::to_string(seat));
        }
        // The pairs come after all the seats, so no seat can cover the overlay or name area of
        // another.
        for (int seat = 0; seat < 16; ++seat) {
            list.push_back("RenWuPopUI");
            list.push_back("nameBtn" + std::to_string(seat));
        }
        // The swipe hint, with the message hint waiting hidden at its place.
        list.push_back("cornerHints");
        list.push_back("PlayerGameChatContentText");
        return list;
    }
    static std::vector<std::string> withTail(std::vector<std::string> head,
                                             const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
    static int indexIn(const GamePane& pane, const std::shared_ptr<platform::DisplayObject>& v) {
        return pane.getChildIndex(v.get());
    }
};

TEST_F(GamePaneTest, EachVariantStartsWithItsChildrenInStackingOrder) {
    const auto voice = build("yuyin");
    // Compares the entire list, so an extra, absent or moved child fails the test. Adding a view
    // to the screen means updating the list here.
    EXPECT_EQ(
        childList(*voice),
        withTail(seatsList(), {"GongNengMenuBtn", "GameSetForm", "PaiMaiFaYanPic",
                               "JieShuPaiMaiBtnPic", "JieShuFaYanPic", "PaiMaiFaYanBtnDisPic",
                               "PresentBtnPic", "VideoBGPic", "LoaderBigImages", "FaYanZhongPic",
                               "gameSayUserName", "paiMaiCountText", "gamePaiMaiName", "roomChatUI",
                               "roomChatMask", "gameRoomText", "ShenFenUI", "RoomShenFenTextUI"}));
    const auto text = build("text");
    EXPECT_EQ(childList(*text),
              withTail(seatsList(), {"TextChatTypeTipUI", "TextGongNengMenuBtn", "TextPresentBtn",
                                     "gamePaiMaiName", "TextStartGameBGPic", "startGameBtn",
                                     "StartGameBtnDisablePic", "ShenFenPaiUI",
                                     "bottomInputTextBtnUI", "roomChatUI", "roomChatMask",
                                     "gameRoomText", "ShenFenUI", "RoomShenFenTextUI"}));
}

TEST_F(GamePaneTest, TheScreenIsBuiltForTheVariantItIsHandedNotTheStoredOne) {
    // Taken while "text" is the stored variant. The stored one is then switched to "yuyin", so a
    // pane that read it instead of its argument would produce a different list.
    const auto expected = childList(*build("text"));
    ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    const auto handed = std::make_shared<GamePane>(nullptr, util::TableVariant::of("text"), loop);
    stage.addChild(handed);
    EXPECT_EQ(childList(*handed), expected);
}

TEST_F(GamePaneTest, SeatsOverlaysAndNameAreasFollowTheGrid) {
    const auto pane = build("yuyin");
    struct Case {
        int seat;
        double x;
        double y;
    };
    // Four seats to a row, columns 175 apart from x 8 and rows 247 apart. Seat 15 is column 3 of
    // row 3, so x is 8 + 3 * 175 = 533 and y is 3 * 247 = 741.
    for (const Case c : {Case{0, 8, 0}, Case{3, 533, 0}, Case{4, 8, 247}, Case{15, 533, 741}}) {
        SCOPED_TRACE(c.seat);
        EXPECT_EQ(pane->seat(c.seat).x(), c.x);
        EXPECT_EQ(pane->seat(c.seat).y(), c.y);
        EXPECT_EQ(pane->seatOverlay(c.seat).x(), c.x);
        EXPECT_EQ(pane->seatOverlay(c.seat).y(), c.y);
        // The name area sits at a fixed offset of 40 and 4 from its seat's corner.
        EXPECT_EQ(pane->nameBtn(c.seat)->x(), c.x + 40);
        EXPECT_EQ(pane->nameBtn(c.seat)->y(), c.y + 4);
    }
}

TEST_F(GamePaneTest, ClientAndScreenTypesMoveTheSpeakerNameQueueLineAndMenuButton) {
    const auto android = build("yuyin", "android");
    EXPECT_EQ(android->sayUserNameText()->y(), 1196);
    EXPECT_EQ(android->paiMaiNameText()->y(), 1240);
    const auto other = build("yuyin", "mobile");
    EXPECT_EQ(other->sayUserNameText()->y(), 1198);
    EXPECT_EQ(other->paiMaiNameText()->y(), 1242);
    EXPECT_EQ(other->menuBtn()->name(), "GongNengMenuBtn");
    // The button is placed by its far corner: right and bottom edges end at 720 and 1280 whatever
    // its size.
    EXPECT_EQ(other->menuBtn()->x() + other->menuBtn()->width(), 720);
    EXPECT_EQ(other->menuBtn()->y() + other->menuBtn()->height(), 1280);

    // These three values are not set by build, so they have to be in place before the next pane is
    // constructed.
    ZadoGameConst::SCREEN_TYPE = "iphone4";
    ZadoGameConst::SIZE_X_IOS = 0.5;
    ZadoGameConst::SIZE_Y_IOS = 0.5;
    const auto iphone = build("yuyin", "mobile");
    EXPECT_EQ(iphone->menuBtn()->name(), "GongNengMenuIosBtn");
    EXPECT_EQ(iphone->menuBtn()->scaleX(), 0.5);
    // At half scale the right edge must still meet 720, so the place has to be worked out from the
    // scaled width.
    EXPECT_DOUBLE_EQ(iphone->menuBtn()->x() + iphone->menuBtn()->width(), 720);
    ZadoGameConst::SCREEN_TYPE = "iphoneX";
    // The iOS button depends on the screen type: with "iphoneX" the plain button returns although
    // the two scale values are still set.
    EXPECT_EQ(build("yuyin", "mobile")->menuBtn()->name(), "GongNengMenuBtn");
    // Put back by hand, as the values are global and would otherwise reach the text pane built
    // next.
    ZadoGameConst::SCREEN_TYPE.clear();
    ZadoGameConst::SIZE_X_IOS = 0;
    ZadoGameConst::SIZE_Y_IOS = 0;

    const auto text = build("text");
    EXPECT_EQ(text->menuBtn()->x(), 15);
    EXPECT_EQ(text->menuBtn()->y(), 1053);
}

TEST_F(GamePaneTest, TwoTapsOnTheMenuButtonOpenAndCloseTheMenuBelowTheButton) {
    const auto pane = build("yuyin");
    ASSERT_TRUE(tapOn(*pane->menuBtn()));
    ASSERT_TRUE(isShownIn(*pane->menu(), *pane));
    // The button must stay above the open menu, or the second tap might land on the menu instead
    // of closing it.
    EXPECT_GT(indexIn(*pane, pane->menuBtn()), indexIn(*pane, pane->menu()));
    ASSERT_TRUE(tapOn(*pane->menuBtn()));
    EXPECT_FALSE(isShownIn(*pane->menu(), *pane));
}

TEST_F(GamePaneTest, NightPutsOneNightPanelUnderTheOwnRoleAndDayTakesItOff) {
    const auto pane = build("yuyin");
    pane->clickGongNengMenuBtn();
    pane->setGameRoomBG(1);
    // Asking for night twice must not add a second panel; the index checks below would shift if it
    // did.
    pane->setGameRoomBG(1);
    EXPECT_EQ(pane->isNight(), 1);
    EXPECT_FALSE(isShownIn(*pane->menu(), *pane));
    const int panel = indexIn(*pane, pane->nightPanel());
    // Third from the end: the panel, then the own role's icon, then its text, which stays topmost.
    EXPECT_EQ(panel, static_cast<int>(pane->numChildren()) - 3);
    EXPECT_EQ(indexIn(*pane, pane->shenFenIcon()), panel + 1);
    EXPECT_EQ(indexIn(*pane, pane->shenFenText()), panel + 2);
    pane->setGameRoomBG(0);
    EXPECT_EQ(pane->isNight(), 0);
    EXPECT_FALSE(isShownIn(*pane->nightPanel(), *pane));
}

TEST_F(GamePaneTest, ByDayOnlyTheTextVariantReturnsToTableChat) {
    struct Case {
        const char* variant;
        int chatType;
    };
    for (const Case c : {Case{"text", 1}, Case{"yuyin", 2}}) {
        SCOPED_TRACE(c.variant);
        const auto pane = build(c.variant);
        // Leaves table chat before night falls, so the value after daybreak shows whether the day
        // reset it: 1 for "text", still 2 for "yuyin".
        pane->setChatType(2);
        pane->setGameRoomBG(1);
        EXPECT_EQ(pane->getChatType(), 2);
        pane->setGameRoomBG(0);
        EXPECT_EQ(pane->getChatType(), c.chatType);
    }
}

TEST_F(GamePaneTest, TheCountdownGoesToPlace59AndTheMenuPanelsAboveTheOwnRole) {
    for (const char* variant : {"yuyin", "text"}) {
        SCOPED_TRACE(variant);
        const auto pane = build(variant);
        // Counted before the countdown is shown twice; the total may grow by one only.
        const std::size_t children = pane->numChildren();
        pane->showTime();
        pane->showTime();
        EXPECT_EQ(indexIn(*pane, pane->timeUI()), 59);
        // From the starting order the countdown covers the speaker placeholder (voice) or the
        // role strip (text).
        EXPECT_EQ(identity(*pane->getChildAt(58)),
                  variant == std::string("yuyin") ? "VideoBGPic" : "ShenFenPaiUI");
        EXPECT_EQ(pane->numChildren(), children + 1);
        pane->showMoFaOptionUI(3);
        const int role = indexIn(*pane, pane->shenFenText());
        // The chooser goes directly above the role text, and the kick dialog opened next must land
        // above the chooser instead of pushing it up.
        EXPECT_EQ(indexIn(*pane, pane->moFaOption()), role + 1);
        pane->showFZKickDiaUI(1);
        EXPECT_EQ(indexIn(*pane, pane->fzKickDia()), role + 2) << "opened last, on top";
        pane->removeTime();
        EXPECT_FALSE(isShownIn(*pane->timeUI(), *pane));
    }
}

TEST_F(GamePaneTest, ANewClockShowsItsWholeTotalAtOnce) {
    const auto pane = build("yuyin");
    // An earlier clock with other values goes first, so anything left over from it would show up
    // in the reading or the bar.
    pane->setTime(30, 30);
    pane->removeTime();
    // The engine sets a new clock's total before it shows the countdown.
    pane->setTime(80, 0);
    pane->showTime();
    EXPECT_TRUE(isShownIn(*pane->timeUI(), *pane));
    const auto& readout = pane->timeUI()->timeText();
    // Cells 0 and 1 give the minutes and cells 3 and 4 the seconds, with cell 2 between them left
    // out. A total of 80 seconds is 1:20, read here as "0120".
    EXPECT_EQ(readout.cell(0).shownCode() + readout.cell(1).shownCode() +
                  readout.cell(3).shownCode() + readout.cell(4).shownCode(),
              "0120");
    // Nothing has elapsed yet, so the bar is full.
    EXPECT_EQ(pane->timeUI()->barShare(), 1);
}

TEST_F(GamePaneTest, TheCaptionNamesTheTableFromTheCatalogueOfTheVariantInUse) {
    struct Case {
        const char* variant;
        const char* tableId;
        const char* caption;
    };
    // The room number comes from the variant's catalogue and is not the table id: 36 appears as 26
    // and 34 as 11.
    for (const Case& c : {Case{"text", "36", "文字房游戏场26室(2.0)"},
                          Case{"yuyin", "34", "文字房游戏场11室(2.0)"}}) {
        SCOPED_TRACE(c.variant);
        const auto pane = build(c.variant);
        pane->setGameRoomTextUI(c.tableId, "文字房", "", 0);
        EXPECT_EQ(pane->gameRoomText(), c.caption);
        // A table id that is no table leaves the caption as it was.
        pane->setGameRoomTextUI("0", "x", "", 0);
        pane->setGameRoomTextUI("abc", "x", "", 0);
        EXPECT_EQ(pane->gameRoomText(), c.caption);
    }
}

}  // namespace
}  // namespace zado::ui::table
