/*
 * Pins the rules that turn a seat index, timer text, line count, grade or role card into a symbol
 * name. It compares strings and loads no art. Values at both ends of a range are tried, along with
 * some just outside it.
 */
#include "zado/res/SymbolNames.h"

#include <gtest/gtest.h>

namespace {

using zado::res::SymbolNames;

TEST(SymbolNames, SeatIndexGivesTheNumberOneHigher) {
    // The index is raised by one, so 0 gives number 1 and 15 gives 16; -1 and 16 are the nearest
    // values outside the range.
    EXPECT_EQ(SymbolNames::chairNumber(0), "ChairNum1Pic");
    EXPECT_EQ(SymbolNames::chairNumber(15), "ChairNum16Pic");
    EXPECT_EQ(SymbolNames::chairNumber(-1), "");
    EXPECT_EQ(SymbolNames::chairNumber(16), "");
}

TEST(SymbolNames, TimerGlyphsForDigitsAndTheSeparator) {
    EXPECT_EQ(SymbolNames::timerGlyph("0"), "TimerNum0Pic");
    EXPECT_EQ(SymbolNames::timerGlyph("9"), "TimerNum9Pic");
    EXPECT_EQ(SymbolNames::timerGlyph("-1"), "TimerNumPic");
    // The whole text must match: "10" starts with a valid digit and " 1" would parse as 1, yet
    // neither is a glyph.
    for (const char* odd : {"", "10", "a", "-2", " 1"}) {
        EXPECT_EQ(SymbolNames::timerGlyph(odd), "") << odd;
    }
}

TEST(SymbolNames, FiveOrMoreLinesShareTheLastBubble) {
    EXPECT_EQ(SymbolNames::chatBubble(1), "ChatPopBGPic1");
    EXPECT_EQ(SymbolNames::chatBubble(4), "ChatPopBGPic4");
    EXPECT_EQ(SymbolNames::chatBubble(5), "ChatPopBGPic5");
    EXPECT_EQ(SymbolNames::chatBubble(9), "ChatPopBGPic5");
    EXPECT_EQ(SymbolNames::chatBubble(0), "");
}

TEST(SymbolNames, GradeBandsOfFive) {
    // The cases sit on the band edges. The band is (grade - 1) / 5 in whole numbers: grade 5 gives
    // 0 and is still a star, grade 6 gives 1 and is a moon.
    const std::pair<int, const char*> cases[] = {
        {1, "StarPic"},     {5, "StarPic"},       {6, "MoonPic"},       {10, "MoonPic"},
        {11, "SunPic"},     {16, "SupSunPic"},    {21, "TaiJiPic"},     {26, "ZuanShiPic"},
        {30, "ZuanShiPic"}, {31, "HuangGuanPic"}, {35, "HuangGuanPic"}, {0, ""},
    };
    for (const auto& [grade, icon] : cases) {
        EXPECT_EQ(SymbolNames::gradeIcon(grade), icon) << grade;
    }
}

TEST(SymbolNames, RoleIconsByRoleCard) {
    EXPECT_EQ(SymbolNames::roleIcon("0"), "PingMingIconPic");
    EXPECT_EQ(SymbolNames::roleIcon("1"), "ShaShouIconPic");
    EXPECT_EQ(SymbolNames::roleIcon("4"), "JuJiShouIconPic");
    EXPECT_EQ(SymbolNames::roleIconClip("2"), "JingChaIconMC");
    EXPECT_EQ(SymbolNames::roleIconClip("3"), "YiShengIconMC");
    // "01" would equal card 1 if the text were read as a number.
    for (const char* none : {"-1", "5", "", "01"}) {
        EXPECT_EQ(SymbolNames::roleIcon(none), "") << none;
    }
}

}  // namespace
