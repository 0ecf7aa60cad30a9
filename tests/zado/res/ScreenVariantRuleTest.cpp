/*
 * Checks how a screen type string selects an art variant key and a pair of scale factors. Both
 * rules want an exact match with a device type; other strings get the "*" key and a scale of 1.
 */
#include "zado/res/ScaleBack.h"
#include "zado/res/ScreenVariantRule.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace {

using zado::res::Scale;
using zado::res::ScaleBack;
using zado::res::ScreenVariantRule;

TEST(ScreenVariantRule, PicksTheDeviceVariantOnlyForTheThreeExactTypes) {
    struct Case {
        const char* screenType;
        const char* key;
        bool scalesBack;
    };
    // The near misses matter most: "iphoneX" would pass a loose prefix test, "IPHONE4" one that
    // ignores case, and "ipad " one that trims spaces.
    const Case cases[] = {
        {"iphone4", "iphone4", true}, {"iphone5", "iphone5", true},
        {"ipad", "ipad", true},       {"", "*", false},
        {"iphoneX", "*", false},      {"IPHONE4", "*", false},
        {"ipad ", "*", false},        {"android", "*", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenVariantRule::variantKey(c.screenType), c.key) << c.screenType;
        EXPECT_EQ(ScreenVariantRule::scalesBack(c.screenType), c.scalesBack) << c.screenType;
    }
}

TEST(ScaleBack, UsesTheFactorsOnDeviceScreensAndOneElsewhere) {
    EXPECT_EQ(ScaleBack::forScreen("iphone5", 0.5625, 0.6), (Scale{0.5625, 0.6}));
    EXPECT_EQ(ScaleBack::forScreen("ipad", 0.75, 0.8), (Scale{0.75, 0.8}));
    // The factors stay at their unset 0 off the device screens and must not shrink art away.
    EXPECT_EQ(ScaleBack::forScreen("", 0, 0), (Scale{1, 1}));
    EXPECT_EQ(ScaleBack::forScreen("iphoneX", 0, 0), (Scale{1, 1}));
}

TEST(ScaleBack, AppliesTheScaleToAView) {
    platform::Sprite view;
    ScaleBack::apply(view, "iphone4", 0.5, 0.75);
    EXPECT_DOUBLE_EQ(view.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(view.scaleY(), 0.75);
    // The same view is scaled again, so the earlier 0.5 and 0.75 must be replaced by 1, not
    // multiplied or left standing.
    ScaleBack::apply(view, "iphoneX", 0, 0);
    EXPECT_DOUBLE_EQ(view.scaleX(), 1);
    EXPECT_DOUBLE_EQ(view.scaleY(), 1);
}

TEST(ScaleBack, SideBarsTakeOnlyTheHorizontalFactor) {
    // The vertical scale stays 1 even on a device screen, where forScreen would take a second
    // factor.
    EXPECT_EQ(ScaleBack::forSideBar("ipad", 0.75), (Scale{0.75, 1}));
    EXPECT_EQ(ScaleBack::forSideBar("", 0), (Scale{1, 1}));
}

}  // namespace
