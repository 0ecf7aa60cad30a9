/*
 * Drives a filter that accepts an id once and refuses it for as long as it is remembered, with a
 * bounded memory that lets ids go in order of arrival. checkFilter both asks and records, so a
 * call expected to be true also adds the id and may push out older ones. The order of calls within
 * a test therefore matters.
 */
#include "zado/userplayer/DuplicateFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace zado::userplayer {
namespace {

std::string id(int n) {
    return "f" + std::to_string(n);
}

// Ids f1 to f<count>, each new.
void feedDistinct(DuplicateFilter& filter, int count) {
    for (int n = 1; n <= count; ++n) {
        // A failed ASSERT_TRUE returns from this helper only; the calling test still goes on.
        ASSERT_TRUE(filter.checkFilter(id(n))) << id(n);
    }
}

TEST(DuplicateFilterTest, AnIdActsOnceAndAnEmptyIdNever) {
    DuplicateFilter filter;
    EXPECT_FALSE(filter.checkFilter(""));
    EXPECT_FALSE(filter.checkFilter(""));
    EXPECT_EQ(filter.size(), 0u);

    EXPECT_TRUE(filter.checkFilter("a"));
    EXPECT_FALSE(filter.checkFilter("a"));
    EXPECT_TRUE(filter.checkFilter("A"));
    EXPECT_TRUE(filter.checkFilter("a "));
    EXPECT_EQ(filter.size(), 3u);
}

TEST(DuplicateFilterTest, AHundredIdsAreAllRemembered) {
    DuplicateFilter filter;
    feedDistinct(filter, 100);
    EXPECT_EQ(filter.size(), 100u);
    for (int n = 1; n <= 100; ++n) {
        EXPECT_FALSE(filter.checkFilter(id(n))) << id(n);
    }
    EXPECT_EQ(filter.size(), 100u);
}

TEST(DuplicateFilterTest, TheHundredAndFirstIdForgetsTheTenOldest) {
    DuplicateFilter filter;
    feedDistinct(filter, 101);
    EXPECT_EQ(filter.size(), 91u);
    // f101 pushed out f1 to f10, which leaves 91, so the loop starts at 11. Asking about f1 to f10
    // here would add them back.
    for (int n = 11; n <= 101; ++n) {
        EXPECT_FALSE(filter.checkFilter(id(n))) << id(n);
    }
    EXPECT_EQ(filter.size(), 91u);
    // A forgotten id is new again and takes the newest place.
    EXPECT_TRUE(filter.checkFilter(id(1)));
    EXPECT_EQ(filter.size(), 92u);
    // Nine more reach 101 again: f11 to f20, the oldest now, go; f21 and f1 stay.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(filter.checkFilter("more" + std::to_string(n)));
    }
    EXPECT_EQ(filter.size(), 91u);
    EXPECT_FALSE(filter.checkFilter(id(21)));
    EXPECT_FALSE(filter.checkFilter(id(1)));
    EXPECT_TRUE(filter.checkFilter(id(20)));
}

TEST(DuplicateFilterTest, ARepeatKeepsItsPlaceInTheArrivalOrder) {
    DuplicateFilter filter;
    feedDistinct(filter, 100);
    EXPECT_FALSE(filter.checkFilter(id(1)));
    // This 101st id drops f1 to f10. Had the repeat moved f1 to the newest place, the check after
    // it would be false.
    EXPECT_TRUE(filter.checkFilter("newest"));
    EXPECT_TRUE(filter.checkFilter(id(1)));
}

TEST(DuplicateFilterTest, AFloodStaysBoundedAndKeepsTheLatestIds) {
    DuplicateFilter filter;
    constexpr int kFlood = 10000;
    for (int n = 1; n <= kFlood; ++n) {
        ASSERT_TRUE(filter.checkFilter(id(n)));
        ASSERT_LE(filter.size(), DuplicateFilter::CAPACITY);
        // The count climbs to 100, falls to 91 at the 101st id, then again at 111, 121 and so on.
        ASSERT_GE(filter.size(), n <= 100 ? std::size_t(n) : 91u);
    }
    // The last drop, at 9991, leaves 9901 to 9991; nine more ids make it 9901 to 10000. So 9910 is
    // still held and 9900 is gone.
    EXPECT_FALSE(filter.checkFilter(id(kFlood)));
    EXPECT_FALSE(filter.checkFilter(id(kFlood - 90)));
    EXPECT_TRUE(filter.checkFilter(id(kFlood - 100)));
}

TEST(DuplicateFilterTest, ClearingForANewTableAcceptsEveryIdAgain) {
    DuplicateFilter filter;
    feedDistinct(filter, 5);
    filter.clear();
    EXPECT_EQ(filter.size(), 0u);
    feedDistinct(filter, 101);
    EXPECT_EQ(filter.size(), 91u);
}

}  // namespace
}  // namespace zado::userplayer
