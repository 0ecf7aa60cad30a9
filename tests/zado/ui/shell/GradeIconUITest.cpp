/*
 * Turns grade numbers into badges of two children, a band picture at index 0 and a digit field at
 * index 1, and checks how one badge is updated from grade to grade. A table drives a single badge
 * through the bands, so a part left over from the previous grade would show in the child count.
 * The later tests keep a pointer to a picture and count removed-from-stage events to tell a reused
 * part from a rebuilt or re-added one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ShellFixture.h"
#include "zado/ui/shell/GradeIconUI.h"
#include "zado/ui/shell/GradeSmallUI.h"

using zado::ui::shell::GradeIconUI;
using zado::ui::shell::GradeSmallUI;

namespace {

class GradeIconUITest : public ShellFixture {};

TEST_F(GradeIconUITest, ShowsTheBandPictureAndTheSubLevelDigit) {
    struct Case {
        int grade;
        const char* picture;
        const char* digit;
        double digitX;
        double digitY;
    };
    // A band spans five grades and the digits agree with (grade - 1) % 5 + 1: 23 gives 22 % 5 + 1
    // = 3. Above 35 the last band stays while the digit keeps cycling, so 99 gives 4. C++
    // remainders keep the sign, so 0 gives 0 and -3 gives -3, both with the first band's picture.
    const Case cases[] = {
        {1, "StarPic", "1", 16, 9.8},          {5, "StarPic", "5", 16, 9.8},
        {6, "MoonPic", "1", 17.6, 10.4},       {10, "MoonPic", "5", 17.6, 10.4},
        {11, "SunPic", "1", 14.6, 10.4},       {16, "SupSunPic", "1", 17.6, 7.4},
        {23, "TaiJiPic", "3", 19, 8},          {30, "ZuanShiPic", "5", 17.6, 12.4},
        {31, "HuangGuanPic", "1", 21.6, 10.4}, {35, "HuangGuanPic", "5", 21.6, 10.4},
        {99, "HuangGuanPic", "4", 21.6, 10.4}, {0, "StarPic", "0", 16, 9.8},
        {-3, "StarPic", "-3", 16, 9.8},
    };
    GradeIconUI badge;
    for (const Case& c : cases) {
        badge.showIcon(c.grade);
        ASSERT_EQ(badge.numChildren(), 2u) << c.grade;
        EXPECT_EQ(badge.getChildAt(0)->name(), c.picture) << c.grade;
        auto digit = std::dynamic_pointer_cast<GradeSmallUI>(badge.getChildAt(1));
        ASSERT_NE(digit, nullptr);
        EXPECT_EQ(digit->text(), c.digit) << c.grade;
        EXPECT_DOUBLE_EQ(digit->x(), c.digitX) << c.grade;
        EXPECT_DOUBLE_EQ(digit->y(), c.digitY) << c.grade;
    }
}

TEST_F(GradeIconUITest, BandPicturesAreBuiltOnceAndTheBadgeTakesNoTouches) {
    auto badge = stage.addChild(std::make_shared<GradeIconUI>());
    badge->showIcon(7);
    // Holding the pointer keeps the picture alive, so a newly built one could not pass the later
    // comparison by landing at the same address.
    const auto moon = badge->getChildAt(0);
    badge->showIcon(2);
    badge->showIcon(9);
    EXPECT_EQ(badge->getChildAt(0), moon);
    EXPECT_EQ(stage.hitTarget({5, 5}), &stage);
    badge->removeAllPic();
    EXPECT_EQ(badge->numChildren(), 0u);
}

TEST_F(GradeIconUITest, AGradeOfTheShownBandKeepsItsPartsOnTheStageAndSetsOnlyItsDigit) {
    auto badge = stage.addChild(std::make_shared<GradeIconUI>());
    badge->showIcon(7);
    const auto moon = badge->getChildAt(0);
    // Both listeners share this counter, so taking the whole badge apart once adds two.
    int partsLeft = 0;
    const auto moonLeft = moon->addEventListener(platform::DisplayObject::kRemovedFromStageEvent,
                                                 [&partsLeft] { ++partsLeft; });
    const auto digitLeft = badge->getChildAt(1)->addEventListener(
        platform::DisplayObject::kRemovedFromStageEvent, [&partsLeft] { ++partsLeft; });
    badge->showIcon(7);
    badge->showIcon(9);
    EXPECT_EQ(partsLeft, 0);
    ASSERT_EQ(badge->numChildren(), 2u);
    EXPECT_EQ(badge->getChildAt(0), moon);
    EXPECT_EQ(std::dynamic_pointer_cast<GradeSmallUI>(badge->getChildAt(1))->text(), "4");
    // Taken off, the same grade comes back whole; another band shows its own picture.
    badge->removeAllPic();
    badge->showIcon(9);
    ASSERT_EQ(badge->numChildren(), 2u);
    EXPECT_EQ(badge->getChildAt(0), moon);
    badge->showIcon(12);
    // Two parts left with removeAllPic and two more with the change from grade 9 to 12, which
    // replaces the picture and puts the digit on anew.
    EXPECT_EQ(partsLeft, 4);
    ASSERT_EQ(badge->numChildren(), 2u);
    EXPECT_EQ(badge->getChildAt(0)->name(), "SunPic");
    EXPECT_EQ(std::dynamic_pointer_cast<GradeSmallUI>(badge->getChildAt(1))->text(), "2");
}

TEST_F(GradeIconUITest, TheDigitIsSmallLightTextWithAGlow) {
    GradeSmallUI digit;
    EXPECT_DOUBLE_EQ(digit.boxWidth(), 40);
    EXPECT_DOUBLE_EQ(digit.boxHeight(), 20);
    EXPECT_FALSE(digit.selectable());
    EXPECT_EQ(digit.defaultTextFormat().color, 0xEEEEEEu);
    EXPECT_DOUBLE_EQ(digit.defaultTextFormat().size, 12);
    ASSERT_TRUE(digit.glow());
    EXPECT_EQ(*digit.glow(), (platform::GlowFilter{0x000000, 1, 2, 2, 2}));
}

}  // namespace
