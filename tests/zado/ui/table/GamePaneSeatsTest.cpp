/*
 * Checks the sixteen seats of a table screen: which action buttons a role code puts on them, what
 * taps select and raise, and how marks, cards and seat numbers out of range behave. The fixture
 * records each event it listens to as name@seat, reading the seat from getClickRenWuChairId while
 * the event is being handled. An entry ending in @-1 therefore means that no seat's button was
 * flagged at that moment. Tests seat players first, then ask for buttons, then tap, because the
 * buttons depend on the cards and deaths already set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/table/GamePane.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

using ActionBtn = YouXiRenWuUI::ActionBtn;
constexpr const char* kFigure = "0;1;2;3;4;5;6;7;8;9;0;11;12;13;14;15;4";

class GamePaneSeatsTest : public ShellFixture {
protected:
    GamePaneSeatsTest() {
        // Set before the pane is built, because the variant handed to it is the current one.
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        pane = stage.addChild(
            std::make_shared<GamePane>(nullptr, util::TableVariant::current(), loop));
        pane->initAllText("");
        for (const char* event : {"clickSitDown", "ViewRenWu", "clickZevEduPic", "clickTouPiaoPic",
                                  "clickLeftBaoFeiPic"}) {
            listeners.push_back(pane->addEventListener(event, [this, event] {
                // The seat is read inside the handler, so the record keeps the value of that
                // moment even if the flags are cleared later.
                heard.push_back(std::string(event) + "@" +
                                std::to_string(pane->getClickRenWuChairId()));
            }));
        }
    }
    // Names the player after the seat, so seat 0 holds "p0". Card "-1" stands for no card and
    // siWang 1 for a dead player; passing an empty figure gives a named seat without one.
    void sit(int seat, const std::string& card, int siWang = 0, int own = -1,
             const std::string& figure = kFigure) {
        pane->setRenWuMessage("", seat, "p" + std::to_string(seat), card, siWang, figure, 3, "",
                              "0", own);
    }
    // The seats showing the button, in seat order.
    std::vector<int> seatsWith(ActionBtn btn) const {
        std::vector<int> seats;
        for (int seat = 0; seat < GamePane::kSeatCount; ++seat) {
            if (pane->seat(seat).showsBtn(btn)) {
                seats.push_back(seat);
            }
        }
        return seats;
    }

    std::shared_ptr<GamePane> pane;
    std::vector<std::string> heard;
    std::vector<platform::Subscription> listeners;
};

TEST_F(GamePaneSeatsTest, EachRoleCodePutsItsButtonOnTheSeatsInPlay) {
    // One row is one role code with the seats expected to carry one kind of button. The "sr" code
    // needs two rows for own seat 5, as the own seat gets ZiSha while seats 1, 2 and 9 get ZevEdu.
    struct Case {
        const char* code;
        // With -1 there is no own seat, so "sr" gives ZevEdu to all four seats in play.
        int ownSeat;
        // Limits TouPiao to the listed seats that are also in play: "2,7" leaves only 2, since 7
        // is dead. An empty list sets no limit.
        const char* pkList;
        ActionBtn btn;
        // In ascending order, as seatsWith reports them, so the list "9,1" is expected as 1 and 9.
        std::vector<int> seats;
    };
    // Seats 1, 5, 9 and 2 are in play, 7 is dead, 3 holds no card.
    const std::vector<Case> cases = {
        {"sr", 5, "", ActionBtn::ZevEdu, {1, 2, 9}},
        {"sr", 5, "", ActionBtn::ZiSha, {5}},
        {"sr", -1, "", ActionBtn::ZevEdu, {1, 2, 5, 9}},
        {"yr", 5, "", ActionBtn::YanRen, {1, 2, 5, 9}},
        {"jr", 5, "", ActionBtn::ZhaZhen, {1, 2, 5, 9}},
        {"jj", 5, "", ActionBtn::AnSha, {1, 2, 5, 9}},
        {"tp", 5, "", ActionBtn::TouPiao, {1, 2, 5, 9}},
        {"tp", 5, "2,7", ActionBtn::TouPiao, {2}},
        {"tp", 5, "9,1", ActionBtn::TouPiao, {1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.pkList);
        // Empties the seats between rows, so buttons from the previous code can't be counted for
        // this one.
        pane->initAllText("");
        for (const int seat : {1, 2, 5, 9}) {
            sit(seat, "0");
        }
        sit(7, "2", 1);
        sit(3, "-1");
        pane->showBtnByChairId(c.code, c.ownSeat, c.pkList);
        EXPECT_EQ(seatsWith(c.btn), c.seats);
        // The self-expose button follows the role code alone: it also shows in the "sr" row that
        // has no own seat.
        EXPECT_EQ(isShownIn(*pane->leftBaoFeiPic(), *pane), std::string(c.code) == "sr");
    }
    EXPECT_TRUE(pane->shenFenIcon()->visible() == false);
}

TEST_F(GamePaneSeatsTest, AnUnknownRoleCodeClearsSelectionAndSelfExposeButKeepsButtons) {
    sit(4, "1");
    pane->showBtnByChairId("tp", -1, "");
    pane->showBtnByChairId("sr", 4, "");
    // Gives the unknown code a selection to clear; without this tap the -1 below would prove
    // nothing.
    ASSERT_TRUE(tapOn(pane->seat(4)));
    pane->showBtnByChairId("xx", 4, "");
    // Seat 4 keeps the ZiSha button that "sr" gave it as own seat.
    EXPECT_EQ(seatsWith(ActionBtn::ZiSha), std::vector<int>{4});
    EXPECT_EQ(pane->getXuanZheRenWuChairId(), -1);
    EXPECT_FALSE(isShownIn(*pane->leftBaoFeiPic(), *pane));
}

TEST_F(GamePaneSeatsTest, TappingSeatsSelectsTheLastAndRaisesSitDownEachTime) {
    ASSERT_TRUE(tapOn(pane->seat(3)));
    ASSERT_TRUE(tapOn(pane->seat(8)));
    // A tap on the seat itself flags no button, hence -1 in both records, although the seats 3 and
    // 8 were tapped.
    EXPECT_EQ(heard, (std::vector<std::string>{"clickSitDown@-1", "clickSitDown@-1"}));
    EXPECT_EQ(pane->getXuanZheRenWuChairId(), 8);
    EXPECT_EQ(pane->getViewChairId(), 8);
    EXPECT_FALSE(pane->seat(3).getXuanZeStatus());
    EXPECT_EQ(pane->seat(8).chairBG().getFlg(), ChairBGUI::kPressed);
    // Losing the selection returns seat 3 to the empty background, as nobody sits there.
    EXPECT_EQ(pane->seat(3).chairBG().getFlg(), ChairBGUI::kEmpty);
}

TEST_F(GamePaneSeatsTest, AnActionButtonRaisesItsEventWithTheSeatBeforeTheSeatTap) {
    sit(6, "0");
    pane->showBtnByChairId("sr", -1, "");
    ASSERT_TRUE(tapOn(*pane->seat(6).actionBtn(ActionBtn::ZevEdu)));
    // One tap raises two events. The button's handler comes first and flags seat 6, so the seat's
    // own event already reads 6 as well.
    EXPECT_EQ(heard, (std::vector<std::string>{"clickZevEduPic@6", "clickSitDown@6"}));
    // The flag outlives the tap and has to be cleared by this call.
    pane->setAllClickFlgFalse();
    EXPECT_EQ(pane->getClickRenWuChairId(), -1);
}

TEST_F(GamePaneSeatsTest, TheClickedSeatIsTheLowestFlagged) {
    sit(4, "0");
    sit(11, "0");
    pane->showBtnByChairId("tp", -1, "");
    // Seat 11 is tapped before seat 4 and both flags stay set, so the answer 4 comes from the
    // order of the seats; the next test case must not read it as the latest tap.
    ASSERT_TRUE(tapOn(*pane->seat(11).actionBtn(ActionBtn::TouPiao)));
    ASSERT_TRUE(tapOn(*pane->seat(4).actionBtn(ActionBtn::TouPiao)));
    EXPECT_EQ(pane->getClickRenWuChairId(), 4);
}

TEST_F(GamePaneSeatsTest, ANameTapAsksForAProfileOnlyForASeatWithAFigure) {
    // Seat 2 is empty and seat 5 has a name but no figure; neither tap may raise an event. Seat 9
    // then shows that the same tap works once a figure is there.
    ASSERT_TRUE(tapOn(*pane->nameBtn(2)));
    sit(5, "0", 0, -1, "");
    ASSERT_TRUE(tapOn(*pane->nameBtn(5)));
    EXPECT_TRUE(heard.empty());
    sit(9, "0");
    ASSERT_TRUE(tapOn(*pane->nameBtn(9)));
    EXPECT_EQ(heard, std::vector<std::string>{"ViewRenWu@-1"});
    EXPECT_EQ(pane->getViewChairId(), 9);
    // A tap on the name area changes the viewed chair but leaves the selection alone.
    EXPECT_EQ(pane->getXuanZheRenWuChairId(), -1);
}

TEST_F(GamePaneSeatsTest, ATapOnTheNameBesideItsHitAreaStillOnlyAsksForTheProfile) {
    sit(0, "0");
    // The name's mask reaches a little right of the hit area, at (8 + 38 + 140, 7 + 30).
    tap(8 + 174, 20);
    EXPECT_EQ(heard, std::vector<std::string>{"ViewRenWu@-1"});
    // Here the seat does become selected, unlike after a tap on the name area itself, yet no
    // clickSitDown is recorded.
    EXPECT_EQ(pane->getXuanZheRenWuChairId(), 0);
}

TEST_F(GamePaneSeatsTest, TheSelfExposeButtonHidesTheOwnRoleIconAndRaisesItsEvent) {
    // Shows the role icon first, so that there is something for "sr" to hide.
    pane->showShenFen("1");
    pane->showBtnByChairId("sr", 0, "");
    EXPECT_FALSE(pane->shenFenIcon()->visible());
    ASSERT_TRUE(tapOn(*pane->leftBaoFeiPic()));
    EXPECT_EQ(heard, std::vector<std::string>{"clickLeftBaoFeiPic@-1"});
    pane->removeAllRenWuBtn();
    EXPECT_FALSE(isShownIn(*pane->leftBaoFeiPic(), *pane));
    EXPECT_EQ(pane->leftBaoFeiPic()->currentFrame(), 1);
}

TEST_F(GamePaneSeatsTest, MarksOfOneSeatAtATime) {
    pane->showLaBaByIndex(3);
    // Moves the mark: seat 3 must lose it when seat 9 gets it.
    pane->showLaBaByIndex(9);
    pane->showFangZhuByIndex(2);
    for (int seat = 0; seat < GamePane::kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(pane->seat(seat).laBaClip().visible(), seat == 9);
        EXPECT_EQ(pane->seat(seat).showsFangZhu(), seat == 2);
    }
    // An index outside the seats marks nobody but still takes the mark off seat 2.
    for (const int outside : {-1, 16}) {
        pane->showFangZhuByIndex(outside);
    }
    EXPECT_FALSE(pane->seat(2).showsFangZhu());
}

TEST_F(GamePaneSeatsTest, CardsShowOnTheSeatsHoldingThem) {
    for (const int seat : {1, 6, 12}) {
        // Seat 6 holds "1" and must stay covered when the cards "2" are shown on seats 1 and 12.
        pane->setYouXiRenWuCard(seat, seat == 6 ? "1" : "2");
    }
    pane->showAllCard("2", false);
    for (int seat = 0; seat < GamePane::kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(pane->seat(seat).cardShown(), seat == 1 || seat == 12 ? "2" : "");
    }
}

TEST_F(GamePaneSeatsTest, ThePkListStartsEachSeatOnceAndStopsAtTheFirstSeatOutOfRange) {
    pane->showPkMC("3,12");
    EXPECT_TRUE(pane->seat(3).pkClip().visible());
    EXPECT_TRUE(pane->seat(12).pkClip().visible());
    pane->hidePkMC("3,12");
    EXPECT_FALSE(pane->seat(3).pkClip().visible());
    // Seat 4 starts, 99 ends the walk through the list, and seat 5 is not reached although it is a
    // valid seat.
    pane->showPkMC("4,99,5");
    EXPECT_TRUE(pane->seat(4).pkClip().visible());
    EXPECT_FALSE(pane->seat(5).pkClip().visible());
}

TEST_F(GamePaneSeatsTest, SeatOperationsIgnoreSeatsOutOfRange) {
    // Seat 0 serves as the witness: an outside index wrongly mapped to the first seat would change
    // its card, name or figure.
    sit(0, "1");
    // One below the first seat, one past the last, and one far outside.
    for (const int outside : {-1, 16, 1000}) {
        SCOPED_TRACE(outside);
        sit(outside, "1");
        pane->setRenWuMessageFirstSitDown("", outside, "x", "1", 1, kFigure, 1, "", "0", -1);
        pane->setInitRenWuByIndex(outside);
        pane->setChairBG(outside);
        pane->removeRenWuChairByIndex(outside);
        pane->removeRenWuBGUI(outside);
        pane->setYouXiRenWuCard(outside, "2");
        pane->showCard(outside, true);
        pane->showLaBaByIndex(outside);
        pane->showKongZhenPicByChairId(outside);
        pane->playPresentMC(outside, "http://cdn", "7", "remove");
        pane->removePresent(outside);
        pane->playBiaoQing(outside, "http://cdn", "GanTan");
        pane->setChairChatPopText(outside, "hi");
    }
    EXPECT_EQ(pane->seat(0).getCard(), "1");
    EXPECT_EQ(pane->seat(0).getUserNameText(), "p0");
    EXPECT_TRUE(pane->seat(0).showsFigure());
}

TEST_F(GamePaneSeatsTest, ATableEntryEmptiesEverySeatAndForgetsTheSelection) {
    // A dead player, so the entry also has a skull to take away.
    sit(7, "2", 1);
    pane->showBtnByChairId("sr", 7, "");
    ASSERT_TRUE(tapOn(pane->seat(7)));
    pane->initAllText("");
    EXPECT_EQ(pane->getXuanZheRenWuChairId(), -1);
    EXPECT_EQ(pane->seat(7).getCard(), "-1");
    EXPECT_FALSE(pane->seat(7).showsBtn(ActionBtn::ZiSha));
    EXPECT_FALSE(pane->seat(7).showsKuLou());
    EXPECT_FALSE(isShownIn(*pane->leftBaoFeiPic(), *pane));
    // The viewed chair is not part of what an entry resets; only the selection goes back to -1.
    EXPECT_EQ(pane->getViewChairId(), 7);
}

}  // namespace
}  // namespace zado::ui::table
