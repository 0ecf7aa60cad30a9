/*
 * Puts the mask on a stage and touches it by coordinates, to show that the button returned by the
 * getter is the one a finger hits. The count must rise for a touch on the button and stay for one
 * beside it.
 */
#include "zado/res/UserNameMaskPic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/Subscription.h"

namespace {

class UserNameMaskPicTest : public ::testing::Test {
protected:
    UserNameMaskPicTest() {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    }
    // The library is static, so it is reset to keep the art out of the next test.
    ~UserNameMaskPicTest() override { platform::ArtLibrary::reset(); }
};

TEST_F(UserNameMaskPicTest, ATapOverTheNameReachesTheButtonTheGetterGives) {
    platform::Stage stage;
    auto mask = std::make_shared<zado::res::UserNameMaskPic>();
    mask->setPosition(100, 200);
    stage.addChild(mask);

    platform::DisplayObject* button = mask->getUserNameMaskBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "userNameMaskBtn");
    int taps = 0;
    const platform::Subscription tap = button->onTap([&taps] { ++taps; });
    // With the mask at 100, 200 this point lies 70 right and 15 down, half the button's width and
    // height.
    stage.handleTouch(platform::TouchPhase::Begin, 1, 170, 215);
    stage.handleTouch(platform::TouchPhase::End, 1, 170, 215);
    EXPECT_EQ(taps, 1);
    // Beside the 140 x 30 area the button is not hit.
    stage.handleTouch(platform::TouchPhase::Begin, 1, 250, 215);
    stage.handleTouch(platform::TouchPhase::End, 1, 250, 215);
    // The second touch was at x 250, past 100 + 140 = 240, so the count stays at 1.
    EXPECT_EQ(taps, 1);
}

}  // namespace
