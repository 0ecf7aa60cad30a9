#include "zado/ui/table/ChatPopUI.h"

#include <gtest/gtest.h>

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
        ChatPopUI bubble;
        bubble.setChatText(c.text);
        EXPECT_EQ(bubble.backgroundShown(), c.background);
        EXPECT_EQ(bubble.y(), c.top);
        EXPECT_EQ(bubble.textField().x(), 4);
    }
}

TEST_F(ChatPopUITest, ANewLineKeepsTheBubbleUntil2000MsAfterIt) {
    RenWuPopUI overlay(3);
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
