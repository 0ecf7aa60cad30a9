/*
 * Checks the page counter's text and format, and the go-to-page overlay: what its field accepts
 * from typing, and that a tap on its backdrop only raises a close event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/ShellFixture.h"
#include "zado/ui/shell/PostGoPageConutTextUI.h"
#include "zado/ui/shell/PostPageConutTextUI.h"

using zado::ui::shell::PostGoPageConutTextUI;
using zado::ui::shell::PostPageConutTextUI;

namespace {

class PageCounterTest : public ShellFixture {};

TEST_F(PageCounterTest, TheCounterShowsWhatItIsGiven) {
    PostPageConutTextUI counter;
    counter.setValue("3/12");
    EXPECT_EQ(counter.text(), "3/12");
    EXPECT_DOUBLE_EQ(counter.boxWidth(), 198);
    EXPECT_DOUBLE_EQ(counter.boxHeight(), 40);
    EXPECT_EQ(counter.defaultTextFormat().align, platform::TextAlign::Center);
}

TEST_F(PageCounterTest, TheGoToPageFieldTakesFourDigitsOnly) {
    auto overlay = stage.addChild(std::make_shared<PostGoPageConutTextUI>());
    auto field =
        std::dynamic_pointer_cast<platform::TextField>(overlay->getChildByName("inputText"));
    ASSERT_NE(field, nullptr);
    stage.setFocus(field.get());
    stage.handleTextInput("12a3-");
    // Typing drops the letter and the dash and keeps 123. Of the 45 typed next only the 4 still
    // fits, which gives 1234.
    EXPECT_EQ(overlay->getValue(), "123");
    stage.handleTextInput("45");
    EXPECT_EQ(overlay->getValue(), "1234");
    overlay->setValue("page 99999");
    EXPECT_EQ(overlay->getValue(), "page 99999") << "setValue ignores the typing rules";
}

TEST_F(PageCounterTest, ATapOnTheBackdropAsksTheOwnerToClose) {
    auto overlay = stage.addChild(std::make_shared<PostGoPageConutTextUI>());
    int closes = 0;
    auto listening =
        overlay->addEventListener(PostGoPageConutTextUI::kCloseEvent, [&closes] { ++closes; });
    int goes = 0;
    auto going = overlay->getGoButtonPic()->onTap([&goes] { ++goes; });
    tap(360, 50);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(overlay->parent(), &stage) << "the owner removes it";
    // The overlay is still on the stage, so its button can be tapped. That tap must not count as
    // one on the backdrop as well, hence closes stays at 1.
    EXPECT_TRUE(tapOn(*overlay->getGoButtonPic()));
    EXPECT_EQ(goes, 1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
