/*
 * Pins the conversions from text to number and from real number to 32-bit integer. toNumber judges
 * the whole text and answers NaN when it doesn't fit, toReal turns such results into 0, and
 * leadingInt takes the digits at the front and ignores the rest. toInt32 and leadingInt wrap round
 * at 32 bits instead of stopping at the limits.
 */
#include "zado/util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zado::util {
namespace {

// One grammar for every text the client converts: the server's number fields and the table
// chat's numbers-only rule read a text alike.
TEST(NumberTextTest, ToNumberIsTheStandardConversionOfTheWholeText) {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Blank text is 0, but a trailing letter or a second number makes the text NaN. Hexadecimal
    // digits are read without a sign only, and "Infinity" must be spelled exactly so. Two literals
    // are split in front of a digit because a \x escape would otherwise take that digit in as
    // well.
    const std::vector<std::pair<std::string, double>> cases = {
        {"250", 250},
        {"007", 7},
        {"123456789012345", 123456789012345.0},
        {"12345678901234567890", 12345678901234567890.0},
        {" -2.5 ", -2.5},
        {"+7", 7},
        {"1e3", 1000},
        {"-3.5e2", -350},
        {".5", 0.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"\xE3\x80\x80"
         "8",
         8},
        {"\xC2\xA0"
         "9\t",
         9},
        {"", 0},
        {"   ", 0},
        {" \t", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {" 0x10 ", 16},
        {"Infinity", infinity},
        {"+Infinity", infinity},
        {"-Infinity", -infinity},
        {"1e999", infinity},
        {"1e-999", 0},
        {"abc", notANumber},
        {"12abc", notANumber},
        {"七", notANumber},
        {"inf", notANumber},
        {"infinity", notANumber},
        {"nan", notANumber},
        {"NaN", notANumber},
        {"-", notANumber},
        {".", notANumber},
        {"++1", notANumber},
        {"1e", notANumber},
        {"1e+", notANumber},
        {"1 2", notANumber},
        {"0x", notANumber},
        {"-0x1F", notANumber},
        {"0xG", notANumber},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("'" + text + "'");
        const double number = NumberText::toNumber(text);
        // NaN is not equal to itself, so EXPECT_EQ could not confirm it.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(number)) << number;
        } else {
            EXPECT_EQ(number, expected);
        }
    }
}

TEST(NumberTextTest, ToRealReadsNonNumbersAsZero) {
    EXPECT_EQ(NumberText::toReal("2.5"), 2.5);
    EXPECT_EQ(NumberText::toReal("abc"), 0);
    // toNumber reads this text as infinity, which toReal also turns into 0.
    EXPECT_EQ(NumberText::toReal("1e999"), 0);
}

TEST(NumberTextTest, ToInt32TruncatesAndWraps) {
    EXPECT_EQ(NumberText::toInt32(2.9), 2);
    EXPECT_EQ(NumberText::toInt32(-2.9), -2);
    // One above the largest value wraps: 2147483648 - 4294967296 = -2147483648. In the same way
    // 4294967297 leaves 1.
    EXPECT_EQ(NumberText::toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(NumberText::toInt32(4294967297.0), 1);
    EXPECT_EQ(NumberText::toInt32(-4294967297.0), -1);
    // The edges of the 32-bit range.
    EXPECT_EQ(NumberText::toInt32(2147483647.9), 2147483647);
    // The fraction is dropped before wrapping, so this still fits the range; the next value is one
    // too low and comes out at the upper end.
    EXPECT_EQ(NumberText::toInt32(-2147483648.9), -2147483648);
    EXPECT_EQ(NumberText::toInt32(-2147483649.0), 2147483647);
    EXPECT_EQ(NumberText::toInt32(std::nan("")), 0);
    EXPECT_EQ(NumberText::toInt32(INFINITY), 0);
}

TEST(NumberTextTest, LeadingIntKeepsTheLeadingDigits) {
    // toNumber gives NaN for the same text, so the two are not interchangeable.
    EXPECT_EQ(NumberText::leadingInt("12abc"), 12);
    EXPECT_EQ(NumberText::leadingInt("  -7"), -7);
    EXPECT_EQ(NumberText::leadingInt("+3"), 3);
    // Reading stops at the point, so this is neither rounded nor read as a real number.
    EXPECT_EQ(NumberText::leadingInt("2.9"), 2);
    EXPECT_EQ(NumberText::leadingInt("abc"), 0);
    EXPECT_EQ(NumberText::leadingInt(""), 0);
    // A sign without digits counts as no number and gives 0.
    EXPECT_EQ(NumberText::leadingInt("-"), 0);
    // Too many digits wrap as in toInt32: 4294967297 - 4294967296 = 1.
    EXPECT_EQ(NumberText::leadingInt("4294967297"), 1);
    EXPECT_EQ(NumberText::leadingInt("999999999x"), 999999999);
    EXPECT_EQ(NumberText::leadingInt("2147483647"), 2147483647);
    EXPECT_EQ(NumberText::leadingInt("2147483648"), -2147483648);
    EXPECT_EQ(NumberText::leadingInt("-2147483649"), 2147483647);
    // Leading zeros make the text long but not the value large, so the length alone must not be
    // taken for an overflow.
    EXPECT_EQ(NumberText::leadingInt("0000000000012"), 12);
}

}  // namespace
}  // namespace zado::util
