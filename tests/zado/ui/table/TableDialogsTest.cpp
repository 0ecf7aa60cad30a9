// The request boxes, the name lists, the game-result box and the profile card, alone and as the
// table screen opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "support/PictureComparison.h"
#include "support/ShellFixture.h"
#include "zado/ui/table/GameOverMsgDiaUI.h"
#include "zado/ui/table/GamePane.h"
#include "zado/ui/table/PangGuanTableUI.h"
#include "zado/ui/table/PlayerRequestForm.h"
#include "zado/ui/table/XingXiangDialogUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

// Builds the boxes first by themselves and then through the table screen, which opens, closes and
// stacks them. The tests alone check how given values become lines and rows: joined, masked,
// escaped or dropped. The tests on the screen follow a button or menu event to the pane's own
// event and to the dialog leaving the pane. The last test renders frames to prove that an open
// dialog really covers the player's role.
class TableDialogsTest : public ShellFixture {};

// Reads the rows' texts and checks on the way that each row is a child of the table. Compared with
// numChildren, this also rules out rows that were dropped from the list but left on the table.
std::vector<std::string> rowNames(const PangGuanTableUI& table) {
    std::vector<std::string> names;
    for (const auto& row : table.rows()) {
        EXPECT_EQ(row->parent(), &table);
        names.push_back(row->text());
    }
    return names;
}

TEST_F(TableDialogsTest, ARequestShowsItsOwnTextOnOneRunOrTheMaskedProposer) {
    PlayerRequestForm kick(PlayerRequestForm::kKick);
    // Line breaks are taken out, so the three lines become one run, and a second text replaces the
    // first.
    kick.setLabelText("玩家甲\n发起踢人\n是否同意？");
    EXPECT_EQ(kick.labelText(), "玩家甲发起踢人是否同意？");
    kick.setLabelText("第二次\n请求");
    EXPECT_EQ(kick.labelText(), "第二次请求");
    PlayerRequestForm proposal(PlayerRequestForm::kPropose);
    // A proposal is given only the name; the box adds the sentence and masks the name, one
    // asterisk for each masked character.
    proposal.setLabelText("傻逼王");
    EXPECT_EQ(proposal.labelText(), "**王 已经向您求婚，你是否愿意接受？");
}

TEST_F(TableDialogsTest, ANameListHasExactlyOneRowPerName) {
    PangGuanTableUI table;
    // Asking for rows before any names are set must give none.
    table.initSelInfo();
    EXPECT_TRUE(rowNames(table).empty());
    struct Case {
        const char* names;
        std::vector<std::string> rows;
    };
    // An empty name between two commas keeps its row, so later names do not move up, while an
    // empty list gives no row at all and not one blank.
    const std::vector<Case> cases = {
        {"甲,乙,丙,丁,戊", {"甲", "乙", "丙", "丁", "戊"}},
        {"甲,傻逼,丙", {"甲", "**", "丙"}},
        {"甲,,丙", {"甲", "", "丙"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        table.setPangGuanZheList(c.names);
        // One table serves all cases, so five rows have to shrink to three and in the end to none.
        table.initSelInfo();
        EXPECT_EQ(rowNames(table), c.rows);
        EXPECT_EQ(table.numChildren(), c.rows.size());
    }
    table.setPangGuanZheList("甲,乙");
    table.initSelInfo();
    EXPECT_EQ(table.rows()[1]->y(), 100);
}

TEST_F(TableDialogsTest, TheProfileLinesShowTitleFamilyAndValue) {
    XingXiangDialogUI card{loop};
    struct Case {
        const char* family;
        const char* spouse;
        const char* nameLine;
        const char* spouseLine;
    };
    // Without a family there is neither a prefix nor a dash. The angle brackets must come out as
    // typed, though the line is set as html, and masking touches the family's title but not the
    // rest of the line.
    const std::vector<Case> cases = {
        {"", "", "名称：<玩家>", "伴侣：无"},
        {"家族", "伴侣<1>", "名称：家族-<玩家>", "伴侣：伴侣<1>"},
        {"傻逼会", "", "名称：**会-<玩家>", "伴侣：无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        card.showMessage("tag", "http://web", 7, "<玩家>", 3, 5, "新手", c.family, c.spouse);
        EXPECT_EQ(card.line(XingXiangDialogUI::kName).text(), c.nameLine);
        EXPECT_EQ(card.line(XingXiangDialogUI::kSpouse).text(), c.spouseLine);
    }
    EXPECT_EQ(card.line(XingXiangDialogUI::kWin).text(), "得分：3");
    EXPECT_EQ(card.line(XingXiangDialogUI::kLose).text(), "失分：5");
    // The score is not passed in; it is the won points less the lost ones, 3 - 5 = -2, and may be
    // negative.
    EXPECT_EQ(card.line(XingXiangDialogUI::kScore).text(), "积分：-2");
    EXPECT_EQ(card.line(XingXiangDialogUI::kGrade).text(), "等级：新手");
    const std::string html = card.line(XingXiangDialogUI::kName).htmlText();
    // Two colours must appear within the one name line.
    EXPECT_NE(html.find("#00FFE4"), std::string::npos);
    EXPECT_NE(html.find("#FFFF00"), std::string::npos);
}

TEST_F(TableDialogsTest, TheBigPictureShowsOnlyForThePlayerShown) {
    XingXiangDialogUI card{loop};
    card.showMessage("", "", 7, "甲", 0, 0, "", "", "");
    // The picture carries the id of its player; one for player 8 is dropped while the card shows
    // player 7.
    card.showDialogPic(8, "http://cdn/8.png");
    EXPECT_FALSE(card.pictureShown());
    card.showDialogPic(7, "http://cdn/7.png");
    EXPECT_TRUE(card.pictureShown());
    // Changing to player 8 takes the picture of 7 away, and the one offered earlier for 8 has not
    // been kept.
    card.showMessage("", "", 8, "乙", 0, 0, "", "", "");
    EXPECT_FALSE(card.pictureShown());
}

TEST_F(TableDialogsTest, AResultTooLongForItsBoxScrollsInsideIt) {
    GameOverMsgDiaUI box{loop};
    std::string html;
    // Forty paragraphs are more than the box can show at once.
    for (int i = 1; i <= 40; ++i) {
        html += "<p>" + std::to_string(i) + "号玩家 胜利 +10 分</p>";
    }
    box.setUIText(html);
    EXPECT_GT(box.textField().height(), GameOverMsgDiaUI::kTextHeight);
    // The field grows with its text while the box around it keeps its height; the last line is in
    // the field and can be scrolled to.
    EXPECT_EQ(box.textBox().scrollHeight(), GameOverMsgDiaUI::kTextHeight);
    EXPECT_NE(box.textField().text().find("40号玩家"), std::string::npos);
    box.setUIText("<p>短</p>");
    EXPECT_EQ(box.textField().text(), "短");
}

class TableScreenDialogsTest : public ShellFixture {
protected:
    // The variant is written before the pane is built, as the pane receives it in its constructor.
    TableScreenDialogsTest() {
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        pane = stage.addChild(
            std::make_shared<GamePane>(nullptr, util::TableVariant::current(), loop));
    }
    bool onScreen(const platform::DisplayObject& view) const { return view.parent() == pane.get(); }
    std::shared_ptr<GamePane> pane;
};

TEST_F(TableScreenDialogsTest, TheProposalBoxReportsAgreementAndClosesOnEitherButton) {
    int agreed = 0;
    auto listener = pane->addEventListener("ClickAgreeMarry", [&] { ++agreed; });
    pane->showUserProposeNotice("玩家乙");
    EXPECT_EQ(pane->getProposeUsername(), "玩家乙");
    // Refusing closes the box without an event; the box can then be shown again and agreeing
    // raises the count to one.
    ASSERT_TRUE(tapOn(*pane->parts().proposal()->getNoAgreeBtn()));
    EXPECT_FALSE(onScreen(*pane->parts().proposal()));
    EXPECT_EQ(agreed, 0);
    pane->showUserProposeNotice("玩家乙");
    ASSERT_TRUE(tapOn(*pane->parts().proposal()->getAgreeBtn()));
    EXPECT_FALSE(onScreen(*pane->parts().proposal()));
    EXPECT_EQ(agreed, 1);
}

TEST_F(TableScreenDialogsTest, AnOpenListFollowsNewNamesAndTheQueueListOpensEmpty) {
    // The list is opened before there are any names, and must then fill at once when they arrive,
    // without being opened again.
    pane->clickPaiMaiInfoBtn();
    ASSERT_TRUE(onScreen(*pane->parts().queueList()));
    EXPECT_TRUE(pane->parts().queueList()->rows().rows().empty());
    pane->setGamePaiMaiNameText("甲,乙");
    EXPECT_EQ(pane->parts().queueList()->rows().rows().size(), 2u);
    EXPECT_EQ(pane->paiMaiNameText()->text(), "等待: 甲,乙");
    // Without names the prefix goes as well.
    pane->setGamePaiMaiNameText("");
    EXPECT_EQ(pane->paiMaiNameText()->text(), "");
    // The spectator list is closed, so it stays without rows until the menu event opens it with
    // the names set here.
    pane->setPangGuanZheList("丙");
    EXPECT_TRUE(pane->parts().spectatorList()->rows().rows().empty());
    pane->parts().menu()->dispatchEvent(GameBtnMenuUI::kPangGuanZheEvent);
    EXPECT_EQ(pane->parts().spectatorList()->rows().rows().size(), 1u);
}

TEST_F(TableScreenDialogsTest, TheKickDialogOpensInItsModeAboveTheSeatsAndRelaysItsConfirm) {
    int owner = 0;
    auto listener =
        pane->addEventListener(TableScreen::Events::kOwnerKickConfirmed, [&] { ++owner; });
    // The menu is toggled open first, because showing the kick dialog has to close it.
    pane->parts().toggleMenu();
    pane->setFZKickList({",甲,1号"}, "");
    pane->showFZKickDiaUI(1);
    EXPECT_FALSE(onScreen(*pane->parts().menu()));
    ASSERT_TRUE(onScreen(*pane->parts().kickDialog()));
    EXPECT_EQ(pane->parts().kickDialog()->list().shownRowCount(), 1u);
    // The dialog's confirm button is heard on the pane, as the owner's event for mode 1.
    ASSERT_TRUE(tapOn(*pane->parts().kickDialog()->getChildByName("FZKickQDBtnPic")));
    EXPECT_EQ(owner, 1);
    pane->removeFZKickDiaUI();
    EXPECT_FALSE(onScreen(*pane->parts().kickDialog()));
    // A second removal finds the dialog already gone and must do no harm.
    pane->removeFZKickDiaUI();
}

// Whether the own role shows in the frame where a dialog's board lies over it: there the board
// hides it, so showing or hiding the role changes nothing but rendering noise.
bool roleShowsThrough(platform::Stage& stage, GamePane& pane,
                      const platform::DisplayObject& board) {
    const auto icon = pane.shenFenIcon();
    const auto name = pane.shenFenText();
    const platform::Rectangle role = icon->getBounds(&stage).united(name->getBounds(&stage));
    // Inside the board's frame, clear of its rounded corners: their edge lets a glint through.
    constexpr double kSide = 30;
    constexpr double kEdge = 6;
    platform::Rectangle over = board.getBounds(&stage);
    over = {over.x + kSide, over.y + kEdge, over.width - 2 * kSide, over.height - 2 * kEdge};
    // The overlap of two rectangles: the larger of the left and top edges, the smaller of the
    // right and bottom ones.
    const double left = std::max(role.x, over.x);
    const double top = std::max(role.y, over.y);
    const platform::Rectangle place{left, top, std::min(role.right(), over.right()) - left,
                                    std::min(role.bottom(), over.bottom()) - top};
    // Were the overlap tiny, hardly any pixels would be compared and the answer "hidden" would
    // prove nothing; it has to cover over 30 percent of the role.
    EXPECT_GT(place.width * place.height, 0.3 * role.width * role.height)
        << "the board lies over a good part of the role";
    platform::Renderer shown(stage, 720, 1280);
    shown.render();

    icon->setVisible(false);
    name->setVisible(false);
    platform::Renderer hidden(stage, 720, 1280);
    hidden.render();
    // Restored before the comparison, so the early return below cannot leave the role hidden.
    icon->setVisible(true);
    name->setVisible(true);
    for (int y = static_cast<int>(place.y); y < static_cast<int>(place.bottom()); ++y) {
        for (int x = static_cast<int>(place.x); x < static_cast<int>(place.right()); ++x) {
            const uint32_t a = shown.frame().pixel(x, y);
            const uint32_t b = hidden.frame().pixel(x, y);
            // Takes the four 8-bit channels one after the other. Each is made signed before
            // subtracting, since 10 - 12 would wrap to a huge number if unsigned.
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                             static_cast<int>((b >> shift) & 0xff)) >
                    testsupport::PictureComparison::kChannelStep) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST_F(TableScreenDialogsTest, EveryDialogOpensOverTheOwnRoleAndTheLastOpenedLiesOnTop) {
    pane->showShenFen("0");
    // The control for the checks at the end: with no dialog open the method must see the role, or
    // its "hidden" answers would mean nothing.
    ASSERT_TRUE(roleShowsThrough(stage, *pane, *pane)) << "the role's icon and name are drawn";
    struct Opening {
        const char* dialog;
        std::function<void()> open;
        const platform::DisplayObject* view;
    };
    // The view pointers are taken before anything is opened, so opening has to show these same
    // objects.
    const std::vector<Opening> openings{
        {"kick dialog", [&] { pane->showFZKickDiaUI(1); }, pane->parts().kickDialog().get()},
        {"emote chooser", [&] { pane->showMoFaOptionUI(0); }, &pane->moFaChooser()},
        {"spectator list", [&] { pane->parts().showPangGuanZhe(); },
         pane->parts().spectatorList().get()},
        {"queue list", [&] { pane->parts().showPaiMaiInfo(); }, pane->parts().queueList().get()},
    };
    const auto above = [&](const platform::DisplayObject* upper,
                           const platform::DisplayObject* lower) {
        // Children are drawn in index order, so the higher index lies on top.
        return pane->getChildIndex(upper) > pane->getChildIndex(lower);
    };
    const platform::DisplayObject* previous = nullptr;
    // Nothing is closed between rounds; each dialog opens over those before it and is compared
    // with the latest.
    for (const Opening& opening : openings) {
        opening.open();
        ASSERT_EQ(opening.view->parent(), pane.get()) << opening.dialog;
        EXPECT_TRUE(above(opening.view, pane->shenFenText().get())) << opening.dialog;
        if (previous != nullptr) {
            EXPECT_TRUE(above(opening.view, previous))
                << opening.dialog << " opened last lies over the one before";
        }
        previous = opening.view;
    }
    // Nightfall raises the role over the seats, and still not over the open dialogs.
    pane->setGameRoomBG(1);
    ASSERT_EQ(previous->parent(), pane.get());
    EXPECT_TRUE(above(previous, pane->shenFenText().get()));
    // Everything is closed, the chooser by its own call, so that one board alone can hide the role
    // in the frames below.
    pane->removeAllDia();
    pane->removeMoFaOptionUI();
    pane->showMoFaOptionUI(0);
    EXPECT_FALSE(
        roleShowsThrough(stage, *pane, *pane->moFaChooser().getChildByName("BiaoQingBGPic")))
        << "the emote chooser hides the role";
    // The chooser is closed before the kick dialog is put to the same test, or it could do the
    // hiding.
    pane->removeMoFaOptionUI();
    pane->showFZKickDiaUI(1);
    EXPECT_FALSE(roleShowsThrough(stage, *pane,
                                  *pane->parts().kickDialog()->getChildByName("FZKickDiaBGPic")))
        << "the kick dialog hides the role";
}

}  // namespace
}  // namespace zado::ui::table
