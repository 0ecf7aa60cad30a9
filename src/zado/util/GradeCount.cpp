/*
 * Derives grades from a score by counting the bounds it reaches, and rates from count texts. Both
 * numbers used in a rate are read by `countOf`, so part and total treat a text alike.
 */
#include "zado/util/GradeCount.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "zado/util/NumberText.h"

namespace zado::util {

namespace {

// The lower bound of grades 2 to 35; reaching a bound exactly gives the higher grade.
constexpr std::array<double, 34> kGradeBounds = {
    5,     10,    20,    35,    55,    80,    120,   170,   230,    300,   390,   500,
    630,   780,   950,   1140,  1360,  1610,  1890,  4000,  6000,   10000, 15000, 21000,
    28000, 36000, 45000, 55000, 66000, 76000, 86000, 96000, 106000, 116000};

// Indexed by grade minus 1, so the order must follow the bounds: a score of 1900 reaches 19
// bounds, which is grade 20, "神探".
constexpr std::array<const char*, 35> kGradeTitles = {
    "一星平民", "二星平民", "三星平民", "四星平民", "五星平民", "一星卧底", "二星卧底",
    "三星卧底", "四星卧底", "五星卧底", "一星探员", "二星探员", "三星探员", "四星探员",
    "五星探员", "一星侦探", "二星侦探", "三星侦探", "四星侦探", "神探",     "木神",
    "水神",     "火神",     "土神",     "天神",     "牛头",     "马面",     "阎王",
    "玉帝",     "上帝",     "邪神",     "斗神",     "武尊",     "天尊",     "世尊"};

// A new grade needs a bound, a title and a higher MAX_GRADE together; this catches a title count
// that does not fit.
static_assert(kGradeTitles.size() == GradeCount::MAX_GRADE);
static_assert(std::ranges::is_sorted(kGradeBounds));

int countOf(std::string_view text) {
    return NumberText::toInt32(NumberText::toNumber(text));
}

}  // namespace

int GradeCount::getGrade(double score) {
    // NaN compares false with every bound, so it reaches none.
    auto reached =
        std::ranges::count_if(kGradeBounds, [&](double bound) { return bound <= score; });
    return MIN_GRADE + static_cast<int>(reached);
}

std::string GradeCount::getGradeName(double score) {
    // Without this test a NaN would get the title of grade 1, because `getGrade` returns 1 for it.
    if (std::isnan(score)) {
        return {};
    }
    return kGradeTitles[getGrade(score) - MIN_GRADE];
}

int GradeCount::countGameNumber(std::string_view win, std::string_view lose,
                                std::string_view escapeNum) {
    // Added as `double`, since three large `int` counts could overflow; a `double` holds their sum
    // exactly.
    double sum = static_cast<double>(countOf(win)) + countOf(lose) + countOf(escapeNum);
    return NumberText::toInt32(sum);
}

std::string GradeCount::countWinning(std::string_view win, std::string_view lose,
                                     std::string_view escapeNum) {
    return rate(win, win, lose, escapeNum);
}

std::string GradeCount::countLosing(std::string_view win, std::string_view lose,
                                    std::string_view escapeNum) {
    return rate(lose, win, lose, escapeNum);
}

std::string GradeCount::countEscapening(std::string_view win, std::string_view lose,
                                        std::string_view escapeNum) {
    return rate(escapeNum, win, lose, escapeNum);
}

std::string GradeCount::rate(std::string_view part, std::string_view win, std::string_view lose,
                             std::string_view escapeNum) {
    int games = countGameNumber(win, lose, escapeNum);
    // Keeps the division below from giving NaN or infinity.
    if (games == 0) {
        return "0%";
    }
    // The product is formed in `double` because `int` would overflow above 21474836. Counts of 1,
    // 1 and 1 give 33.33 and thus "33%" each, so the three rates need not add up to 100.
    double percent = static_cast<double>(countOf(part)) * 100 / games;
    return std::to_string(NumberText::toInt32(percent)) + "%";
}

}  // namespace zado::util
