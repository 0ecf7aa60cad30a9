#include "zado/util/BannedWordMatcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SequentialMasking.h"

namespace zado::util {
namespace {

struct MaskCase {
    std::vector<std::string> list;
    std::string text;
    std::string masked;
};

TEST(BannedWordMatcherTest, ListOrderDecidesWhatIsMasked) {
    const MaskCase cases[] = {
        // No entry: unchanged.
        {{"ab"}, "xyz", "xyz"},
        // Every occurrence, scanning on after each match.
        {{"ab"}, "abxab", "**x**"},
        // A run of three equal characters: the first two are masked, the third stays.
        {{"aa"}, "aaa", "**a"},
        {{"aa"}, "aaaa", "****"},
        // A shorter entry that stands earlier masks its own part; the longer one is gone.
        {{"bc", "abcd"}, "xabcdx", "xa**dx"},
        // The longer entry first: its whole occurrence is masked.
        {{"abcd", "bc"}, "xabcdx", "x****x"},
        // Entries sharing a prefix.
        {{"abc", "abd"}, "abcabd", "******"},
        // Overlapping ends: the earlier entry wins, the later one's rest stays visible.
        {{"abc", "cde"}, "abcde", "***de"},
        {{"cde", "abc"}, "abcde", "ab***"},
        // Case and spacing are compared exactly.
        {{"fuck"}, "FUCK fuck", "FUCK ****"},
        {{" sb"}, "sb x sb", "sb x***"},
        // One star per character, whatever its byte length.
        {{"傻逼"}, "你傻逼吗", "你**吗"},
        // Stars are ordinary characters for entries without "*".
        {{"ab"}, "a*b**", "a*b**"},
        // An entry with "*" matches across stars written before it, and across stars typed.
        {{"bc", "a**d"}, "abcd", "****"},
        {{"a*c"}, "a*c", "***"},
        {{"傻", "*逼"}, "傻逼", "**"},
        // A repeat masks nothing new...
        {{"ab", "b", "ab"}, "abab", "****"},
        // ...unless it holds "*".
        {{"a*", "a*"}, "aa*", "***"},
        {{"a*"}, "aa*", "a**"},
        // The empty text stays empty.
        {{"a"}, "", ""},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.text);
        BannedWordMatcher matcher(c.list);
        EXPECT_EQ(matcher.mask(c.text), c.masked);
        EXPECT_EQ(matcher.containsAny(c.text), c.masked != c.text);
        EXPECT_EQ(c.masked, test::maskSequentially(c.list, c.text)) << "the reference agrees";
    }
}

TEST(BannedWordMatcherTest, EmptyEntriesAreSkipped) {
    BannedWordMatcher matcher({"", "ab", ""});
    EXPECT_EQ(matcher.mask("xab"), "x**");
    EXPECT_FALSE(matcher.containsAny("xyz"));
}

TEST(BannedWordMatcherTest, AgreesWithSequentialReplacementOnRandomListsAndTexts) {
    // A tiny alphabet makes overlaps, containment, repeats and stars frequent.
    const std::vector<std::string> alphabet = {"a", "b", "c", "*", " ", "傻", "逼", "😀"};
    std::mt19937 random(7);
    auto pick = [&](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> list;
        size_t entries = 1 + random() % 8;
        for (size_t i = 0; i < entries; ++i) {
            std::string entry = pick(1 + random() % 4);
            // Keep to the list's form: a BMP text that is not made of stars only.
            if (entry.find("😀") == std::string::npos &&
                entry.find_first_not_of('*') != std::string::npos) {
                list.push_back(entry);
            }
        }
        BannedWordMatcher matcher(list);
        for (int line = 0; line < 5; ++line) {
            std::string text = pick(random() % 16);
            std::string expected = test::maskSequentially(list, text);
            ASSERT_EQ(matcher.mask(text), expected) << "text '" << text << "'";
            ASSERT_EQ(matcher.containsAny(text), expected != text) << "text '" << text << "'";
        }
    }
}

}  // namespace
}  // namespace zado::util
