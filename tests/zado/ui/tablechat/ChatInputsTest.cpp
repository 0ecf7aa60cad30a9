/*
 * Drives the three places where a player enters a chat line: the input bar, the full-screen
 * overlay and the quick-phrase picker. The fixtures put them on a test stage, and the tests type,
 * tap and move the focus as a finger would, then read back what is shown and what would be handed
 * on. Those two differ while the placeholder stands in the field. What a bar or an overlay offers
 * also hangs on the global client type, so tests that need a certain type set it before building
 * the object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/ui/tablechat/InputTextBtnUI.h"
#include "zado/ui/tablechat/QuickChatUI.h"
#include "zado/ui/tablechat/TableChatUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/QuickChatConst.h"

namespace zado::ui::tablechat {
namespace {

using testsupport::TestFinger;

class InputTextBtnUITest : public ShellFixture {
protected:
    std::shared_ptr<InputTextBtnUI> mobileBar() {
        // Set before the bar is made: with "mobile" the bar has its table chat and XiaoLaBa
        // buttons, while the bar for other clients returns null for both.
        util::ApplicationConst::CLIENTTYPE = "mobile";
        auto bar = std::make_shared<InputTextBtnUI>();
        stage.addChild(bar);
        return bar;
    }
    std::string shown(const InputTextBtnUI& bar) const { return bar.getInputChat()->text(); }
};

TEST_F(InputTextBtnUITest, ThePlaceholderIsShownButNeverHandedOn) {
    auto bar = mobileBar();
    EXPECT_EQ(shown(*bar), "点击输入对话内容");
    EXPECT_EQ(bar->getInputChatText(), "");
    TestFinger::type(stage, *bar->getInputChat(), "hi");
    EXPECT_EQ(bar->getInputChatText(), "hi");
    // Typing adds to what is there, so "hi" and forty more make 42 characters and the text is cut
    // at kMaxChars. The check can hold only while that limit is 42 or less.
    TestFinger::type(stage, *bar->getInputChat(), std::string(40, 'x'));
    EXPECT_EQ(bar->getInputChatText().size(), InputTextBtnUI::kMaxChars);
    ASSERT_NE(bar->getTableChatBtn(), nullptr);
    ASSERT_NE(bar->getXiaoLaBaBtn(), nullptr);
}

TEST_F(InputTextBtnUITest, APhraseSetBeforeTheFocusStaysWhenTheFieldIsFocused) {
    auto bar = mobileBar();
    // Focusing must remove the placeholder but not a real text, or a phrase picked for the player
    // would vanish at the first tap on the field.
    bar->setInputChatText("医生扎我");
    TestFinger::type(stage, *bar->getInputChat(), "!");
    EXPECT_EQ(bar->getInputChatText(), "医生扎我!");
}

TEST_F(InputTextBtnUITest, ClearingAFocusedFieldLeavesItEmptyForWhatIsTypedNext) {
    auto bar = mobileBar();
    TestFinger::type(stage, *bar->getInputChat(), "sent");
    // The field still has the focus here, so an empty text must not bring the placeholder back:
    // "next" would be typed behind it. It returns only once the focus is gone.
    bar->setInputChatText("");
    EXPECT_EQ(shown(*bar), "");
    TestFinger::type(stage, *bar->getInputChat(), "next");
    EXPECT_EQ(bar->getInputChatText(), "next");
    bar->setInputChatText("");
    stage.setFocus(nullptr);
    EXPECT_EQ(shown(*bar), "点击输入对话内容");
    EXPECT_EQ(bar->getInputChatText(), "");
}

TEST_F(InputTextBtnUITest, OnOtherClientsTheBarOnlyShowsTextAndAsksForTheOverlay) {
    auto bar = std::make_shared<InputTextBtnUI>("text");
    stage.addChild(bar);
    std::vector<std::string> events;
    auto quick = bar->addEventListener(InputTextBtnUI::kShowQuickChatUIEvent,
                                       [&] { events.emplace_back("quick"); });
    auto text = bar->addEventListener(InputTextBtnUI::kClickTextBtnEvent,
                                      [&] { events.emplace_back("overlay"); });
    EXPECT_EQ(bar->getTableChatBtn(), nullptr);
    EXPECT_EQ(bar->getXiaoLaBaBtn(), nullptr);
    EXPECT_DOUBLE_EQ(bar->barHeight(), 71);
    EXPECT_TRUE(tapOn(*bar->getQuickChatBtn()));
    // The cover takes the tap in place of the field: the bar raises its event, and the stage is
    // left with no focus.
    EXPECT_TRUE(TestFinger::tap(stage, "inputTextCover"));
    EXPECT_EQ(events, (std::vector<std::string>{"quick", "overlay"}));
    EXPECT_EQ(stage.focus(), nullptr);
}

class TableChatUITest : public ShellFixture {
protected:
    std::shared_ptr<TableChatUI> overlay = std::make_shared<TableChatUI>();
};

TEST_F(TableChatUITest, OpensEmptyAndAResetMakesTheNextSendEmpty) {
    stage.addChild(overlay);
    EXPECT_EQ(overlay->getInputChat()->text(), "");
    EXPECT_EQ(overlay->getChatType(), 1);
    overlay->setFoucs();
    TestFinger::type(stage, *overlay->getInputChat(), "1号");
    EXPECT_EQ(overlay->getInputChatText(), "1号");
    // A send by Enter resets the field it came from: nothing is left to send twice.
    overlay->initInputChatText();
    // The reset happens while the field has the focus, so the shown text is truly empty; the
    // placeholder comes back with removeFoucs. It is not part of the text afterwards either, as
    // typing "2" gives just "2".
    EXPECT_EQ(overlay->getInputChatText(), "");
    EXPECT_EQ(overlay->getInputChat()->text(), "");
    overlay->removeFoucs();
    EXPECT_EQ(overlay->getInputChat()->text(), "点击输入对话内容");
    EXPECT_EQ(overlay->getInputChatText(), "");
    TestFinger::type(stage, *overlay->getInputChat(), "2");
    EXPECT_EQ(overlay->getInputChatText(), "2");
}

// The overlay is not added to the stage here, so its field has no focus and the same reset shows
// the placeholder at once.
TEST_F(TableChatUITest, AResetOffTheScreenLeavesThePlaceholderAndHandsOnNothing) {
    overlay->setInputChatText("hello");
    overlay->initInputChatText();
    EXPECT_EQ(overlay->getInputChat()->text(), "点击输入对话内容");
    EXPECT_EQ(overlay->getInputChatText(), "");
}

TEST_F(TableChatUITest, AnyChatKindIsKeptAndTheBackdropClosesTheOverlay) {
    stage.addChild(overlay);
    // The kind is stored as given, with no range applied: 7 is kept just as 2 and 3 are.
    for (int kind : {2, 3, 7}) {
        overlay->setChatType(kind);
        EXPECT_EQ(overlay->getChatType(), kind);
    }
    bool closed = false;
    auto listener =
        overlay->addEventListener(TableChatUI::kRemoveTableChatEvent, [&] { closed = true; });
    // A point near the top left corner lies on the backdrop, clear of the input controls.
    tap(5, 5);
    EXPECT_TRUE(closed);
}

TEST_F(TableChatUITest, TheBigSpeakerShowsOnlyWhereSomethingAnswersIt) {
    for (const auto& [clientType, shown] :
         std::vector<std::pair<std::string, bool>>{{"android", true}, {"web", false}}) {
        util::ApplicationConst::CLIENTTYPE = clientType;
        TableChatUI made;
        // The button exists for both client types and only its place in the overlay differs, so
        // callers must look at its parent, not at null, to learn whether it is shown.
        ASSERT_NE(made.getDaLaBaBtn(), nullptr);
        EXPECT_EQ(made.getDaLaBaBtn()->parent() == &made, shown) << clientType;
    }
}

class QuickChatUITest : public ShellFixture {
protected:
    // The picker is declared further down but is already built here, since member initialisers run
    // before the constructor's body.
    QuickChatUITest() { stage.addChild(picker); }
    // Cells outlive a page turn; one with no phrase on the current page is merely taken off its
    // parent. Skipping those makes a short last page give fewer entries, such as four instead of
    // eight.
    std::vector<std::string> shownPhrases() const {
        std::vector<std::string> phrases;
        for (int index = 0; index < QuickChatUI::kCellsPerPage; ++index) {
            if (picker->cell(index).parent() != nullptr) {
                phrases.push_back(picker->cell(index).getChatText());
            }
        }
        return phrases;
    }
    std::shared_ptr<QuickChatUI> picker = std::make_shared<QuickChatUI>();
};

TEST_F(QuickChatUITest, PagesTurnWithinTheirBounds) {
    EXPECT_EQ(shownPhrases().front(), "我是民,可以排水");
    EXPECT_EQ(shownPhrases().size(), 8u);
    EXPECT_EQ(picker->pageCounter().text(), "1/3");
    // The tap itself lands, so the button is still there on page 1, but the page number stays put.
    // Pages count from 1, matching the counter's "1/3".
    EXPECT_TRUE(tapOn(picker->previousButton()));
    EXPECT_EQ(picker->pageIndex(), 1);
    EXPECT_TRUE(tapOn(picker->nextButton()));
    EXPECT_TRUE(tapOn(picker->nextButton()));
    EXPECT_EQ(picker->pageIndex(), 3);
    EXPECT_EQ(picker->pageCounter().text(), "3/3");
    EXPECT_EQ(shownPhrases(),
              (std::vector<std::string>{"我是狙击,昨晚有狙人", "我是医生,昨晚清针",
                                        "我是医生,昨晚扎倒人", "狙击手攻击谁了？"}));
    // Already on the last page: a further tap neither goes past 3 nor wraps round to 1.
    EXPECT_TRUE(tapOn(picker->nextButton()));
    EXPECT_EQ(picker->pageIndex(), 3);
    EXPECT_TRUE(tapOn(picker->previousButton()));
    EXPECT_EQ(picker->pageCounter().text(), "2/3");
}

TEST_F(QuickChatUITest, ATapPicksThePhraseAndAPressLeftElsewherePicksNothing) {
    int picked = 0;
    auto listener =
        picker->addEventListener(QuickChatUI::kClickQuickChatCellEvent, [&] { ++picked; });
    // Bounds are taken in stage coordinates because touches are given in them; 5 in from the
    // corner is inside the cell.
    const platform::Rectangle cell = picker->cell(5).getBounds(&stage);
    touch(platform::TouchPhase::Begin, cell.x + 5, cell.y + 5);
    // The finger lifts away from the cell, so no event comes, yet the cell keeps its pressed look
    // until another phrase is picked or showNormalBtn clears it.
    touch(platform::TouchPhase::End, 700, 1200);
    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(picker->cell(5).showsPressed());
    EXPECT_TRUE(tapOn(picker->cell(2)));
    EXPECT_EQ(picked, 1);
    // On the first page a cell's index is also the phrase's index in the table.
    EXPECT_EQ(picker->getSendText(), util::QuickChatConst::QUICK_CHAT_TEXT[2]);
    EXPECT_TRUE(picker->cell(2).showsPressed());
    EXPECT_FALSE(picker->cell(5).showsPressed());
    picker->showNormalBtn();
    EXPECT_FALSE(picker->cell(2).showsPressed());
}

}  // namespace
}  // namespace zado::ui::tablechat
