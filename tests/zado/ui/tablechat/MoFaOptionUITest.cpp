/*
 * Drives the magic-emote chooser as a player would, by opening it on a tab at a given grade,
 * tapping tabs and buttons, and reading back what stands on the stage. The fixture puts one
 * chooser on the stage and counts its can-touch event, while its helpers turn the display tree
 * into plain names the tests can compare. Opening through showUIByIndex fills in the tabs, emotes
 * and notices, so the tests call it before they tap anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/tablechat/MoFaOptionUI.h"

using zado::ui::tablechat::MoFaOptionUI;

namespace {

class MoFaOptionUITest : public ShellFixture {
protected:
    MoFaOptionUITest() {
        stage.addChild(chooser);
        canTouch =
            chooser->addEventListener(MoFaOptionUI::kCanTouchEvent, [this] { ++canTouches; });
    }
    // The emote buttons on the chooser, by name, in the order they stand.
    std::vector<std::string> shownEmotes() const {
        std::vector<std::string> names;
        // The children are walked outside and the known names inside, so the result follows the
        // display order and leaves out the tabs and notices. The other nesting would give the
        // order of emoteNames() and hide a misplaced button.
        for (const auto& child : chooser->children()) {
            for (const std::string_view name : MoFaOptionUI::emoteNames()) {
                if (child->name() == name) {
                    names.push_back(child->name());
                }
            }
        }
        return names;
    }
    std::string selectedTab() const {
        for (std::size_t tab = 0; tab < MoFaOptionUI::kTabs; ++tab) {
            // A tab shows its picture while selected and its button otherwise, so the tab whose
            // picture hangs in the tab bar is the selected one. Before the first opening no
            // picture hangs there and the result is empty.
            if (chooser->tabs().tab(tab).picture->parent() == &chooser->tabs()) {
                return chooser->tabs().tab(tab).picture->name();
            }
        }
        return "";
    }
    ::testing::AssertionResult tapTab(std::size_t tab) {
        return tapOn(*chooser->tabs().tab(tab).button);
    }

    std::shared_ptr<MoFaOptionUI> chooser = std::make_shared<MoFaOptionUI>();
    platform::Subscription canTouch;
    int canTouches = 0;
};

TEST_F(MoFaOptionUITest, NothingIsShownUntilATabIs) {
    EXPECT_TRUE(shownEmotes().empty());
    EXPECT_EQ(chooser->tabs().parent(), nullptr);
    EXPECT_EQ(chooser->tabNotice().text(), "");
    EXPECT_EQ(chooser->redNotice().text(), "");
}

TEST_F(MoFaOptionUITest, EachTabShowsItsEmotesAndNoticeInAGridOfFour) {
    struct Case {
        int tab;
        const char* selected;
        std::vector<std::string> emotes;
        const char* notice;
    };
    const std::vector<Case> cases{
        {0,
         "PuTongSelPic",
         {"MoFaGanTan", "MoFaJiuMing", "MoFaKongHe", "MoFaLiYou", "MoFaQinPei", "MoFaQuanShuo",
          "MoFaTanBai", "MoFaTiaoJing", "MoFaYingXiong"},
         "魔法表情每发送一条系统将在您的帐户中扣除2金豆！"},
        {1,
         "YueLiangSelPic",
         {"YueLiangChangGe", "YueLiangDanTiao", "YueLiangDaoMei", "YueLiangJianXiao",
          "YueLiangShuiJiao"},
         "等级月亮以上可免费发送下面魔法表情。"},
        {2,
         "TaiYangSelPic",
         {"TaiYangDaKu", "TaiYangDaXiao", "TaiYangDingZhu", "TaiYangFaNu", "TaiYangGanBei"},
         "等级太阳以上可免费发送下面魔法表情。"},
        {3,
         "ZhenTanSelPic",
         {"ZhenTanChiFan", "ZhenTanChongBai", "ZhenTanChuHan", "ZhenTanHaiXiu", "ZhenTanJingYa"},
         "等级侦探以上可免费发送下面魔法表情。"},
    };
    for (const Case& c : cases) {
        // Grade 1 is below the gates of tabs 1 to 3, yet no red notice is expected: opening
        // straight on a tab does not check the grade, only a tap on a tab does.
        chooser->showUIByIndex(c.tab, 1);
        EXPECT_EQ(shownEmotes(), c.emotes) << c.tab;
        EXPECT_EQ(selectedTab(), c.selected);
        EXPECT_EQ(chooser->tabNotice().text(), c.notice);
        EXPECT_EQ(chooser->redNotice().text(), "");
    }
    chooser->showUIByIndex(0, 1);
    const auto& first = *chooser->getMoFaGanTan();
    const auto& fifth = *chooser->getMoFaQinPei();
    EXPECT_EQ(first.x(), 98);
    EXPECT_EQ(first.y(), 622);
    // The second button stands one button width plus 18 to the right of the first. The fifth is
    // back at x 98, one button height plus 20 lower, which fixes the row length at four.
    EXPECT_EQ(chooser->getMoFaJiuMing()->x(), 98 + first.width() + 18);
    EXPECT_EQ(fifth.x(), 98);
    EXPECT_EQ(fifth.y(), 622 + first.height() + 20);

    // An index beyond the last tab takes the emotes and the tab bar off but leaves the notice text
    // alone, so the text of tab 0, opened just before, is still there.
    chooser->showUIByIndex(7, 1);
    EXPECT_TRUE(shownEmotes().empty());
    EXPECT_EQ(chooser->tabs().parent(), nullptr);
    EXPECT_EQ(chooser->tabNotice().text(), "魔法表情每发送一条系统将在您的帐户中扣除2金豆！");
}

TEST_F(MoFaOptionUITest, ATabAboveThePlayersGradeSaysSoAndOneGradeHigherDoesNot) {
    struct Case {
        std::size_t tab;
        int gate;
    };
    // The gate itself is still refused: for tab 1, grade 5 brings the red notice and grade 6 does
    // not. Opening on tab 0 first makes the gated tab tappable, since a selected tab shows no
    // button.
    for (const Case& c : std::vector<Case>{{1, 5}, {2, 10}, {3, 15}}) {
        chooser->showUIByIndex(0, c.gate);
        ASSERT_TRUE(tapTab(c.tab));
        EXPECT_EQ(chooser->redNotice().text(), "您的等级不满足要求") << c.gate;
        EXPECT_EQ(chooser->tempGrade(), c.gate);
        chooser->showUIByIndex(0, c.gate + 1);
        ASSERT_TRUE(tapTab(c.tab));
        EXPECT_EQ(chooser->redNotice().text(), "") << c.gate + 1;
    }
    // The ordinary tab has no gate; the selected tab takes no taps.
    chooser->showUIByIndex(3, 1);
    ASSERT_TRUE(tapTab(0));
    EXPECT_EQ(chooser->redNotice().text(), "");
    EXPECT_FALSE(tapOn(*chooser->tabs().tab(0).picture));
    EXPECT_EQ(selectedTab(), "PuTongSelPic");
}

TEST_F(MoFaOptionUITest, TheRateNoticeLastsUntilTheNextTabOrOpening) {
    chooser->showUIByIndex(0, 20);
    chooser->setOptMessage();
    EXPECT_EQ(chooser->redNotice().text(), "游戏开始了,您发送表情太快(表情每五分钟可以发送一次)");
    ASSERT_TRUE(tapTab(2));
    EXPECT_EQ(chooser->redNotice().text(), "");
    // The tap has already cleared the first notice, so it is set again to test that reopening
    // clears it as well.
    chooser->setOptMessage();
    chooser->showUIByIndex(0, 20);
    EXPECT_EQ(chooser->redNotice().text(), "");
}

TEST_F(MoFaOptionUITest, TheButtonsStayTheSameAcrossClosingAndReopening) {
    chooser->showUIByIndex(2, 12);
    // The button is held here across the closing, so the checks below compare the same object and
    // not just an equal name.
    const auto sun = chooser->getTaiYangFaNu();
    int taps = 0;
    const auto tapped = sun->onTap([&taps] { ++taps; });
    ASSERT_TRUE(tapOn(*sun));
    ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, "MsgConfirmCloseBtnPic"));
    EXPECT_EQ(chooser->parent(), nullptr);
    EXPECT_EQ(canTouches, 1);
    // Closing took the chooser off its parent, so it has to go back on the stage before taps can
    // reach it.
    stage.addChild(chooser);
    chooser->showUIByIndex(0, 12);
    EXPECT_EQ(sun->parent(), nullptr);
    ASSERT_TRUE(tapTab(2));
    EXPECT_EQ(chooser->getTaiYangFaNu(), sun);
    ASSERT_TRUE(tapOn(*sun));
    // The second tap is counted by the listener set before the closing, which holds only because
    // the chooser hands out the same button again.
    EXPECT_EQ(taps, 2);
}

}  // namespace
