#include "zado/ui/table/ChatPopUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

#include "support/ShellFixture.h"
#include "zado/ui/table/RenWuPopUI.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::table {
namespace {

class ChatPopUITest : public ShellFixture {};

TEST_F(ChatPopUITest, MoreLinesRaiseTheBubbleAndPickALargerBackground) {
    struct Case {
        const char* text;
        int background;
        double top;
    };
    zado::util::ApplicationConst::CLIENTTYPE = "android";
    for (const Case c : {Case{"hi", 1, 125}, Case{"a\nb", 2, 115}, Case{"a\nb\nc", 3, 110},
                         Case{"a\nb\nc\nd\ne\nf\ng", 5, 110}}) {
        SCOPED_TRACE(c.text);
        ChatPopUI bubble{loop};
        bubble.setChatText(c.text);
        EXPECT_EQ(bubble.backgroundShown(), c.background);
        EXPECT_EQ(bubble.y(), c.top);
        EXPECT_EQ(bubble.textField().x(), 4);
    }
}

// The line-count backgrounds are narrower and lower than the words at the text's size: the shown
// one is stretched over the words. The text box holds whole lines, up to five: a longer text
// ends on its fifth line, cut at the box rather than growing the bubble.
TEST_F(ChatPopUITest, TheBackgroundHoldsTheWholeLinesItShows) {
    const auto bottomOf = [](const platform::TextField& words, std::size_t line) {
        const platform::LineMetrics metrics = words.getLineMetrics(line);
        return words.y() + metrics.y + metrics.ascent + metrics.descent;
    };
    struct Case {
        std::string text;
        std::size_t shownLines;
    };
    for (const auto& [text, shownLines] :
         {Case{"hi", 1}, Case{"a\nb", 2}, Case{"a\nb\nc", 3}, Case{std::string(60, 'w'), 5},
          Case{"a\nb\nc\nd\ne\nf\ng\nh", 5}}) {
        SCOPED_TRACE(text);
        ChatPopUI bubble{loop};
        bubble.setChatText(text);
        const auto& background = *bubble.getChildAt(0);
        const auto& words = bubble.textField();
        ASSERT_EQ(bubble.getChildAt(1).get(), &words);
        const double boxBottom = words.y() + words.height();
        EXPECT_GE(boxBottom, bottomOf(words, shownLines - 1)) << "the last shown line is whole";
        if (words.numLines() > shownLines) {
            EXPECT_LT(boxBottom, bottomOf(words, shownLines) - 1) << "no sixth line shows";
        }
        EXPECT_GE(background.width(), words.x() + std::min(words.width(), words.textWidth()));
        EXPECT_GE(background.height(), bottomOf(words, shownLines - 1));
        EXPECT_LE(background.height(), boxBottom + 16) << "the cut text stretches it no further";
    }
}

// One bubble takes line after line: it holds the background of the latest line count below the
// words and nothing else, whichever counts came before.
TEST_F(ChatPopUITest, ALaterLineSwapsTheBackgroundBelowTheWords) {
    ChatPopUI bubble{loop};
    for (const auto& [text, background] :
         {std::pair{"a\nb\nc", 3}, std::pair{"a\nb\nc", 3}, std::pair{"hi", 1},
          std::pair{"a\nb", 2}, std::pair{"hi", 1}}) {
        SCOPED_TRACE(text);
        bubble.setChatText(text);
        EXPECT_EQ(bubble.backgroundShown(), background);
        ASSERT_EQ(bubble.numChildren(), 2u);
        const auto& shown = *bubble.getChildAt(0);
        ChatPopUI fresh{loop};
        fresh.setChatText(text);
        EXPECT_EQ(shown.width(), fresh.getChildAt(0)->width()) << "the background of its count";
        EXPECT_EQ(shown.height(), fresh.getChildAt(0)->height());
        EXPECT_EQ(bubble.getChildAt(1).get(), &bubble.textField());
    }
}

TEST_F(ChatPopUITest, ANewLineKeepsTheBubbleUntil2000MsAfterIt) {
    RenWuPopUI overlay(3, loop);
    overlay.setChairChatPopText("first");
    ASSERT_EQ(overlay.chatPop()->parent(), &overlay);
    loop.advance(1500);
    overlay.setChairChatPopText("second");
    loop.advance(1500);
    EXPECT_EQ(overlay.chatPop()->parent(), &overlay);
    EXPECT_EQ(overlay.chatPop()->textField().text(), "second");
    loop.advance(500);
    EXPECT_EQ(overlay.chatPop()->parent(), nullptr);
}

}  // namespace
}  // namespace zado::ui::table
