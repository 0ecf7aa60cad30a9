/*
 * Pins which characters StringHelper trims, how replace scans a text, and which characters and
 * words checkStrLegal refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "zado/util/StringHelper.h"

using zado::util::StringHelper;

namespace {

TEST(StringHelperTest, TrimsOnlySpacesIdeographicSpacesAndCarriageReturns) {
    const StringHelper helper;
    EXPECT_EQ(helper.trim(" \u3000\r \r\u3000"), "");
    // Tab and newline are outside the trimmed set, so nothing changes.
    EXPECT_EQ(helper.trim("\tquit\n"), "\tquit\n");
    EXPECT_EQ(helper.trim(" \u3000quit \r"), "quit");
    EXPECT_EQ(helper.trimFront("  a b  "), "a b  ");
    EXPECT_EQ(helper.trimBack("  a b  "), "  a b");
    EXPECT_EQ(helper.trim("家族\u3000公告"), "家族\u3000公告");
}

TEST(StringHelperTest, ReplacesEveryOccurrenceFromTheLeft) {
    const StringHelper helper;
    EXPECT_EQ(helper.replace("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(helper.replace("abc", "x", "y"), "abc");
    // An empty search text puts the replacement between characters, not bytes, and at neither end,
    // so the three-byte 家 stays whole.
    EXPECT_EQ(helper.replace("ab家", "", "-"), "a-b-家");
    EXPECT_EQ(helper.replace("", "", "-"), "");
}

TEST(StringHelperTest, ForbidsItsCharactersAndWords) {
    const StringHelper helper;
    // "gm" is refused in either case and anywhere in the text, but only as neighbours: "G M"
    // passes below.
    for (const char* bad :
         {"a,b",      "a;b", "a|b", "a:b",  "a\"b", "a'b",  "a.b", "a/b",    "a!b",  "a@b", "a#b",
          "a$b",      "a%b", "a^b", "a&b",  "a*b",  "a_b",  "a{b", "a}b",    "a\\b", "a<b", "a>b",
          "a\u3000b", "a[b", "a]b", "xGMx", "gm",   "agMb", "Gm",  "的官方", "客服"}) {
        EXPECT_FALSE(helper.checkStrLegal(bad)) << bad;
    }
    for (const char* good : {"", "a b", "a-b", "(x)", "a?b", "a+b", "a=b", "G M", "家族，。！"}) {
        EXPECT_TRUE(helper.checkStrLegal(good)) << good;
    }
}

}  // namespace
