#include "zado/util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zado::util {
namespace {

TEST(NumberTextTest, ToNumberReadsTheWholeText) {
    EXPECT_EQ(NumberText::toNumber("250"), 250);
    EXPECT_EQ(NumberText::toNumber(" -2.5 "), -2.5);
    EXPECT_EQ(NumberText::toNumber("+7"), 7);
    EXPECT_EQ(NumberText::toNumber("1e3"), 1000);
    EXPECT_EQ(NumberText::toNumber(".5"), 0.5);
    EXPECT_EQ(NumberText::toNumber(""), 0);
    EXPECT_EQ(NumberText::toNumber("   "), 0);
    EXPECT_TRUE(std::isinf(NumberText::toNumber("1e999")));
    EXPECT_EQ(NumberText::toNumber("1e-999"), 0);
    for (const char* notANumber : {"abc", "12abc", "inf", "nan", "-", "1e", "1 2", "0x10"}) {
        SCOPED_TRACE(notANumber);
        EXPECT_TRUE(std::isnan(NumberText::toNumber(notANumber)));
    }
}

TEST(NumberTextTest, ToRealReadsNonNumbersAsZero) {
    EXPECT_EQ(NumberText::toReal("2.5"), 2.5);
    EXPECT_EQ(NumberText::toReal("abc"), 0);
    EXPECT_EQ(NumberText::toReal("1e999"), 0);
}

TEST(NumberTextTest, ToInt32TruncatesAndWraps) {
    EXPECT_EQ(NumberText::toInt32(2.9), 2);
    EXPECT_EQ(NumberText::toInt32(-2.9), -2);
    EXPECT_EQ(NumberText::toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(NumberText::toInt32(4294967297.0), 1);
    EXPECT_EQ(NumberText::toInt32(-4294967297.0), -1);
    EXPECT_EQ(NumberText::toInt32(std::nan("")), 0);
    EXPECT_EQ(NumberText::toInt32(INFINITY), 0);
}

TEST(NumberTextTest, LeadingIntKeepsTheLeadingDigits) {
    EXPECT_EQ(NumberText::leadingInt("12abc"), 12);
    EXPECT_EQ(NumberText::leadingInt("  -7"), -7);
    EXPECT_EQ(NumberText::leadingInt("+3"), 3);
    EXPECT_EQ(NumberText::leadingInt("2.9"), 2);
    EXPECT_EQ(NumberText::leadingInt("abc"), 0);
    EXPECT_EQ(NumberText::leadingInt(""), 0);
    EXPECT_EQ(NumberText::leadingInt("-"), 0);
    EXPECT_EQ(NumberText::leadingInt("4294967297"), 1);
}

}  // namespace
}  // namespace zado::util
