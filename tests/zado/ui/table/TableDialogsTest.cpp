// The request boxes, the name lists, the game-result box and the profile card, alone and as the
// table screen opens them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

class TableDialogsTest : public ShellFixture {};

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
    kick.setLabelText("玩家甲\n发起踢人\n是否同意？");
    EXPECT_EQ(kick.labelText(), "玩家甲发起踢人是否同意？");
    kick.setLabelText("第二次\n请求");
    EXPECT_EQ(kick.labelText(), "第二次请求");
    PlayerRequestForm proposal(PlayerRequestForm::kPropose);
    proposal.setLabelText("傻逼王");
    EXPECT_EQ(proposal.labelText(), "**王 已经向您求婚，你是否愿意接受？");
}

TEST_F(TableDialogsTest, ANameListHasExactlyOneRowPerName) {
    PangGuanTableUI table;
    table.initSelInfo();
    EXPECT_TRUE(rowNames(table).empty());
    struct Case {
        const char* names;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"甲,乙,丙,丁,戊", {"甲", "乙", "丙", "丁", "戊"}},
        {"甲,傻逼,丙", {"甲", "**", "丙"}},
        {"甲,,丙", {"甲", "", "丙"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        table.setPangGuanZheList(c.names);
        table.initSelInfo();
        EXPECT_EQ(rowNames(table), c.rows);
        EXPECT_EQ(table.numChildren(), c.rows.size());
    }
    table.setPangGuanZheList("甲,乙");
    table.initSelInfo();
    EXPECT_EQ(table.rows()[1]->y(), 100);
}

TEST_F(TableDialogsTest, TheProfileLinesShowTitleFamilyAndValue) {
    XingXiangDialogUI card;
    struct Case {
        const char* family;
        const char* spouse;
        const char* nameLine;
        const char* spouseLine;
    };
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
    EXPECT_EQ(card.line(XingXiangDialogUI::kScore).text(), "积分：-2");
    EXPECT_EQ(card.line(XingXiangDialogUI::kGrade).text(), "等级：新手");
    const std::string html = card.line(XingXiangDialogUI::kName).htmlText();
    EXPECT_NE(html.find("#00FFE4"), std::string::npos);
    EXPECT_NE(html.find("#FFFF00"), std::string::npos);
}

TEST_F(TableDialogsTest, TheBigPictureShowsOnlyForThePlayerShown) {
    XingXiangDialogUI card;
    card.showMessage("", "", 7, "甲", 0, 0, "", "", "");
    card.showDialogPic(8, "http://cdn/8.png");
    EXPECT_FALSE(card.pictureShown());
    card.showDialogPic(7, "http://cdn/7.png");
    EXPECT_TRUE(card.pictureShown());
    card.showMessage("", "", 8, "乙", 0, 0, "", "", "");
    EXPECT_FALSE(card.pictureShown());
}

TEST_F(TableDialogsTest, AResultTooLongForItsBoxScrollsInsideIt) {
    GameOverMsgDiaUI box;
    std::string html;
    for (int i = 1; i <= 40; ++i) {
        html += "<p>" + std::to_string(i) + "号玩家 胜利 +10 分</p>";
    }
    box.setUIText(html);
    EXPECT_GT(box.textField().height(), GameOverMsgDiaUI::kTextHeight);
    EXPECT_EQ(box.textBox().scrollHeight(), GameOverMsgDiaUI::kTextHeight);
    EXPECT_NE(box.textField().text().find("40号玩家"), std::string::npos);
    box.setUIText("<p>短</p>");
    EXPECT_EQ(box.textField().text(), "短");
}

class TableScreenDialogsTest : public ShellFixture {
protected:
    TableScreenDialogsTest() {
        util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
        pane = stage.addChild(std::make_shared<GamePane>(nullptr, util::TableVariant::current()));
    }
    bool onScreen(const platform::DisplayObject& view) const { return view.parent() == pane.get(); }
    std::shared_ptr<GamePane> pane;
};

TEST_F(TableScreenDialogsTest, TheProposalBoxReportsAgreementAndClosesOnEitherButton) {
    int agreed = 0;
    auto listener = pane->addEventListener("ClickAgreeMarry", [&] { ++agreed; });
    pane->showUserProposeNotice("玩家乙");
    EXPECT_EQ(pane->getProposeUsername(), "玩家乙");
    ASSERT_TRUE(tapOn(*pane->parts().proposal()->getNoAgreeBtn()));
    EXPECT_FALSE(onScreen(*pane->parts().proposal()));
    EXPECT_EQ(agreed, 0);
    pane->showUserProposeNotice("玩家乙");
    ASSERT_TRUE(tapOn(*pane->parts().proposal()->getAgreeBtn()));
    EXPECT_FALSE(onScreen(*pane->parts().proposal()));
    EXPECT_EQ(agreed, 1);
}

TEST_F(TableScreenDialogsTest, AnOpenListFollowsNewNamesAndTheQueueListOpensEmpty) {
    pane->clickPaiMaiInfoBtn();
    ASSERT_TRUE(onScreen(*pane->parts().queueList()));
    EXPECT_TRUE(pane->parts().queueList()->rows().rows().empty());
    pane->setGamePaiMaiNameText("甲,乙");
    EXPECT_EQ(pane->parts().queueList()->rows().rows().size(), 2u);
    EXPECT_EQ(pane->paiMaiNameText()->text(), "等待: 甲,乙");
    pane->setGamePaiMaiNameText("");
    EXPECT_EQ(pane->paiMaiNameText()->text(), "");
    pane->setPangGuanZheList("丙");
    EXPECT_TRUE(pane->parts().spectatorList()->rows().rows().empty());
    pane->parts().menu()->dispatchEvent(GameBtnMenuUI::kPangGuanZheEvent);
    EXPECT_EQ(pane->parts().spectatorList()->rows().rows().size(), 1u);
}

TEST_F(TableScreenDialogsTest, TheKickDialogOpensInItsModeAboveTheSeatsAndRelaysItsConfirm) {
    int owner = 0;
    auto listener =
        pane->addEventListener(TableScreen::Events::kOwnerKickConfirmed, [&] { ++owner; });
    pane->parts().toggleMenu();
    pane->setFZKickList({",甲,1号"}, "");
    pane->showFZKickDiaUI(1);
    EXPECT_FALSE(onScreen(*pane->parts().menu()));
    ASSERT_TRUE(onScreen(*pane->parts().kickDialog()));
    EXPECT_EQ(pane->parts().kickDialog()->list().shownRowCount(), 1u);
    ASSERT_TRUE(tapOn(*pane->parts().kickDialog()->getChildByName("FZKickQDBtnPic")));
    EXPECT_EQ(owner, 1);
    pane->removeFZKickDiaUI();
    EXPECT_FALSE(onScreen(*pane->parts().kickDialog()));
    pane->removeFZKickDiaUI();
}

}  // namespace
}  // namespace zado::ui::table
