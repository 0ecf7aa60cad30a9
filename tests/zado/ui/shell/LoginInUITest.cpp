#include <gtest/gtest.h>

#include <memory>

#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/LoginInUI.h"

namespace {

using zado::ui::shell::LoginInUI;

class LoginInUITest : public ShellFixture {};

TEST_F(LoginInUITest, TheNativePasswordInputIsPreparedHiddenAndTakesNoTyping) {
    auto screen = std::make_shared<LoginInUI>();
    stage.addChild(screen);
    auto* native = dynamic_cast<platform::TextField*>(
        platform::ViewFinder::findByName(*screen, "nativePasswd"));
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(native->visible());
    EXPECT_TRUE(native->displayAsPassword());
    EXPECT_EQ(native->maxChars(), LoginInUI::kMaxChars);

    // A tap on the password box reaches the shown input, not the hidden one over it.
    ASSERT_TRUE(tapOn(*platform::ViewFinder::findByName(*screen, "passwd")));
    stage.handleTextInput("secret");
    EXPECT_EQ(screen->getPasswd(), "secret");
    EXPECT_EQ(native->text(), "");
}

}  // namespace
