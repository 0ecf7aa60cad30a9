/*
 * Tests how a score becomes a grade from 1 to 35 with its title, and how win, lose and escape
 * counts given as text become a total and percentages. Grades are checked twice, with picked
 * scores around the limits and with the lower bound of each grade. Texts that are no numbers count
 * as zero, so broken counts give a result and not an error.
 */
#include "zado/util/GradeCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zado::util {
namespace {

struct GradeCase {
    double score;
    int grade;
    const char* title;
};

TEST(GradeCountTest, GradeAndTitleFollowTheBounds) {
    // A grade begins exactly at its lower bound and fractions are not rounded up: 54.9 is still
    // grade 5 and 55 is grade 6. Scores below zero stay in grade 1, and the last grade has no
    // upper limit.
    const GradeCase cases[] = {
        {-500, 1, "一星平民"},    {-1, 1, "一星平民"},     {0, 1, "一星平民"},
        {4, 1, "一星平民"},       {4.5, 1, "一星平民"},    {5, 2, "二星平民"},
        {9, 2, "二星平民"},       {9.99, 2, "二星平民"},   {10, 3, "三星平民"},
        {54.9, 5, "五星平民"},    {55, 6, "一星卧底"},     {299, 10, "五星卧底"},
        {300, 11, "一星探员"},    {389, 11, "一星探员"},   {950, 16, "一星侦探"},
        {1889.9, 19, "四星侦探"}, {1890, 20, "神探"},      {4000, 21, "木神"},
        {115999, 34, "天尊"},     {115999.99, 34, "天尊"}, {116000, 35, "世尊"},
        {1e9, 35, "世尊"},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(GradeCount::getGrade(c.score), c.grade);
        EXPECT_EQ(GradeCount::getGradeName(c.score), c.title);
    }
}

TEST(GradeCountTest, EveryGradeHasItsOwnTitle) {
    // Entry grade - 1 is the lowest score of that grade, so 300 at index 10 begins grade 11. The
    // first entry is just a sample, as lower scores are grade 1 too. Both arrays must keep the
    // same order and length.
    const double lowerBounds[] = {-1,    5,     10,    20,    35,    55,    80,     120,   170,
                                  230,   300,   390,   500,   630,   780,   950,    1140,  1360,
                                  1610,  1890,  4000,  6000,  10000, 15000, 21000,  28000, 36000,
                                  45000, 55000, 66000, 76000, 86000, 96000, 106000, 116000};
    const char* titles[] = {"一星平民", "二星平民", "三星平民", "四星平民", "五星平民", "一星卧底",
                            "二星卧底", "三星卧底", "四星卧底", "五星卧底", "一星探员", "二星探员",
                            "三星探员", "四星探员", "五星探员", "一星侦探", "二星侦探", "三星侦探",
                            "四星侦探", "神探",     "木神",     "水神",     "火神",     "土神",
                            "天神",     "牛头",     "马面",     "阎王",     "玉帝",     "上帝",
                            "邪神",     "斗神",     "武尊",     "天尊",     "世尊"};
    for (int grade = 1; grade <= 35; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(GradeCount::getGrade(lowerBounds[grade - 1]), grade);
        EXPECT_EQ(GradeCount::getGradeName(lowerBounds[grade - 1]), titles[grade - 1]);
    }
}

TEST(GradeCountTest, AScoreThatIsNoNumberIsGradeOneWithoutTitle) {
    // NaN compares false with every number, so no bound can place it.
    double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(GradeCount::getGrade(notANumber), 1);
    EXPECT_EQ(GradeCount::getGradeName(notANumber), "");
}

TEST(GradeCountTest, GamesPlayedCountNonNumbersAsZero) {
    EXPECT_EQ(GradeCount::countGameNumber("", "abc", "3"), 3);
    EXPECT_EQ(GradeCount::countGameNumber("2", "1", "0"), 3);
    // The text must be a number as a whole: "12abc" adds 0 and not 12. With the fraction of "2.9"
    // dropped, 2 + 4 + 0 gives 6.
    EXPECT_EQ(GradeCount::countGameNumber("2.9", " 4 ", "12abc"), 6);
}

struct RateCase {
    const char* win;
    const char* lose;
    const char* escape;
    const char* winning;
    const char* losing;
    const char* escaping;
};

TEST(GradeCountTest, RatesAreTruncatedPercentages) {
    // Two wins in three games are 66.67 percent, cut to 66, so the three rates may add up to 99. A
    // total of zero, even from 5 and -5, gives "0%" instead of a division by zero. "abc" counts as
    // 0, leaving 3 of 4 and 1 of 4.
    const RateCase cases[] = {
        {"2", "1", "0", "66%", "33%", "0%"},   {"0", "0", "0", "0%", "0%", "0%"},
        {"1", "0", "0", "100%", "0%", "0%"},   {"1", "1", "1", "33%", "33%", "33%"},
        {"", "", "", "0%", "0%", "0%"},        {"5", "-5", "0", "0%", "0%", "0%"},
        {"abc", "3", "1", "0%", "75%", "25%"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.win) + "/" + c.lose + "/" + c.escape);
        EXPECT_EQ(GradeCount::countWinning(c.win, c.lose, c.escape), c.winning);
        EXPECT_EQ(GradeCount::countLosing(c.win, c.lose, c.escape), c.losing);
        EXPECT_EQ(GradeCount::countEscapening(c.win, c.lose, c.escape), c.escaping);
    }
}

}  // namespace
}  // namespace zado::util
