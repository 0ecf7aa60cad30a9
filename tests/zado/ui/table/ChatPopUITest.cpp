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
// one is stretched over the words, and a text past the last background's lines is cut at the
// text box rather than growing the bubble.
TEST_F(ChatPopUITest, TheBackgroundHoldsTheWordsItShows) {
    const std::string longLine(60, 'w');
    for (const std::string& text : {std::string("hi"), std::string("a\nb\nc"), longLine,
                                    std::string("a\nb\nc\nd\ne\nf\ng\nh")}) {
        SCOPED_TRACE(text);
        ChatPopUI bubble{loop};
        bubble.setChatText(text);
        const auto& background = *bubble.getChildAt(0);
        const auto& words = bubble.textField();
        ASSERT_EQ(bubble.getChildAt(1).get(), &words);
        EXPECT_GE(background.width(), words.x() + std::min(words.width(), words.textWidth()));
        EXPECT_GE(background.height(), words.y() + std::min(words.height(), words.textHeight()));
        EXPECT_LE(background.height(), words.y() + words.height() + 16)
            << "the cut text does not stretch the bubble further";
        EXPECT_GE(background.scaleX(), 1);
        EXPECT_GE(background.scaleY(), 1);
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
