/*
 * Builds the login screens and checks which password field takes the typing and how the scene fits
 * the design screen. The layout test depends on process-wide settings, the client type, the screen
 * size and the symbol library's screen type, which are set before a screen is built. Parts are
 * found by name, so renaming one in a screen breaks these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/res/SymbolLibrary.h"
#include "zado/ui/shell/LoginInAndriodUI.h"
#include "zado/ui/shell/LoginInUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace {

using zado::ui::shell::LoginInUI;

class LoginInUITest : public ShellFixture {};

TEST_F(LoginInUITest, TheNativePasswordInputIsPreparedHiddenAndTakesNoTyping) {
    auto screen = std::make_shared<LoginInUI>();
    stage.addChild(screen);
    // The cast gives null both when no such part exists and when it is not a text field, so the
    // assertion below covers both.
    auto* native = dynamic_cast<platform::TextField*>(
        platform::ViewFinder::findByName(*screen, "nativePasswd"));
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(native->visible());
    EXPECT_TRUE(native->displayAsPassword());
    EXPECT_EQ(native->maxChars(), LoginInUI::kMaxChars);

    // A tap on the password box reaches the shown input, not the hidden one over it.
    ASSERT_TRUE(tapOn(*platform::ViewFinder::findByName(*screen, "passwd")));
    // Typed text goes to the field that has the focus, which the tap has just set.
    stage.handleTextInput("secret");
    EXPECT_EQ(screen->getPasswd(), "secret");
    EXPECT_EQ(native->text(), "");
}

// The login scene fills the design screen: the generic picture stretched to it on each axis, a
// device variant scaled back from device pixels; the fields and buttons stay on it.
TEST_F(LoginInUITest, TheLoginSceneFillsTheDesignScreenOnEveryScreenType) {
    struct Case {
        const char* clientType;
        int width;
        int height;
    };
    // The mobile rows differ in proportions, not only in size: height over width is about 1.78,
    // 2.17 and 1.5. A background scaled by one factor for both axes would miss the design size on
    // one of them.
    for (const Case& c : {Case{"android", 720, 1280}, Case{"mobile", 720, 1280},
                          Case{"mobile", 1080, 2340}, Case{"mobile", 640, 960}}) {
        SCOPED_TRACE(std::string(c.clientType) + " " + std::to_string(c.width));
        zado::util::ApplicationConst::CLIENTTYPE = c.clientType;
        zado::util::ZadoGameConst::initScreen(c.width, c.height);
        zado::res::SymbolLibrary::install([] { return zado::util::ZadoGameConst::SCREEN_TYPE; });
        std::shared_ptr<zado::ui::shell::LoginScreen> screen;
        if (std::string(c.clientType) == "mobile") {
            screen = std::make_shared<LoginInUI>();
        } else {
            screen = std::make_shared<zado::ui::shell::LoginInAndriodUI>();
        }
        stage.addChild(screen);
        const auto* background = platform::ViewFinder::findByName(*screen, "loginBackground");
        ASSERT_NE(background, nullptr);
        // The background and the buttons are measured against the same target, so their boxes can
        // be compared directly.
        const platform::Rectangle shown = background->getBounds(nullptr);
        // Half a unit of tolerance absorbs the rounding of scaled pictures.
        EXPECT_NEAR(shown.width, zado::util::ZadoGameConst::SCREEN_USE_WIDTH, 0.5);
        EXPECT_NEAR(shown.height, zado::util::ZadoGameConst::SCREEN_USE_HEIGHT, 0.5);
        for (const char* part : {"loginBtn", "registerBtn"}) {
            const platform::Rectangle box =
                platform::ViewFinder::findByName(*screen, part)->getBounds(nullptr);
            EXPECT_TRUE(box.x >= shown.x && box.right() <= shown.right() && box.y >= shown.y &&
                        box.bottom() <= shown.bottom())
                << part;
        }
        // The stage is shared by all rows, so each screen leaves before the next one is added.
        stage.removeChild(screen.get());
    }
}

}  // namespace
