/*
 * Tests the chat filter against the word list in the source tree and against a plain reference
 * masker, then pins the escaping, trimming, line break and mood helpers with literal examples.
 * getChatToFilter and checkFilterChat are checked as a pair: the second must be true exactly when
 * the first changes the text. The random tests use fixed seeds, so a failing round comes back on
 * the next run.
 */
#include "zado/util/ChatUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SequentialMasking.h"

namespace zado::util {
namespace {

// Binary mode keeps line endings as they are, so a carriage return in the file stays in its entry
// and fails the form test. A file that can't be opened gives an empty list, not an error.
std::vector<std::string> shippedList() {
    std::ifstream file(std::string(ZADO_SOURCE_DIR) + "/data/banned_words.txt", std::ios::binary);
    std::vector<std::string> list;
    std::string line;
    while (std::getline(file, line)) {
        list.push_back(line);
    }
    return list;
}

TEST(ChatUtilTest, TheShippedListKeepsToItsForm) {
    const std::vector<std::string> list = shippedList();
    // Catches a list that failed to load; the loop below would pass on an empty one.
    ASSERT_GE(list.size(), 300u);
    const char* entities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (const std::string& entry : list) {
        SCOPED_TRACE(entry);
        std::u16string units = test::toUtf16(entry);
        ASSERT_FALSE(units.empty()) << "no empty line";
        EXPECT_LE(units.size(), 25u);
        EXPECT_EQ(test::toUtf8(units), entry) << "valid UTF-8";
        for (char16_t unit : units) {
            // Units in this range are halves of surrogate pairs. Without them one unit is one
            // character, so the limit of 25 above counts characters.
            EXPECT_FALSE(unit >= 0xD800 && unit < 0xE000) << "inside the Basic Multilingual Plane";
        }
        // Masking also runs over escaped text, where an entry holding "&" or ";" could break up an
        // entity.
        EXPECT_EQ(entry.find_first_of("&<>'\";\t\r\n"), std::string::npos);
        // An entry of stars alone would replace stars with stars, so checkFilterChat would see no
        // change.
        EXPECT_NE(entry.find_first_not_of('*'), std::string::npos);
        for (const char* entity : entities) {
            // Looks for the entry inside the entity, not the other way round. An entry "lt" would
            // turn "&lt;" into "&**;" once escaped text is masked.
            EXPECT_EQ(std::string(entity).find(entry), std::string::npos) << entity;
        }
        // Every entry masks itself, so none is hidden behind earlier ones.
        EXPECT_TRUE(ChatUtil::checkFilterChat(entry));
    }
}

TEST(ChatUtilTest, MaskingAgreesWithSequentialReplacementOverTheShippedList) {
    const std::vector<std::string> list = shippedList();
    std::vector<std::string> pieces = {" ", "*", "a", "B", "我", "你", "的", "😀", "\\n", "x"};
    for (const std::string& entry : list) {
        pieces.push_back(entry);
        // Halves of entries make near misses and overlaps.
        std::u16string units = test::toUtf16(entry);
        // Splitting by UTF-16 units can't cut a character in two, because the form test bars
        // surrogates from the list. Three units split into one and two; a single unit gives an
        // empty piece and the whole entry.
        pieces.push_back(test::toUtf8(units.substr(0, units.size() / 2)));
        pieces.push_back(test::toUtf8(units.substr(units.size() / 2)));
    }
    std::mt19937 random(42);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        // Gives 0 to 11 pieces, so the empty text is covered too.
        size_t count = random() % 12;
        for (size_t i = 0; i < count; ++i) {
            text += pieces[random() % pieces.size()];
        }
        std::string expected = test::maskSequentially(list, text);
        ASSERT_EQ(ChatUtil::getChatToFilter(text), expected) << "text '" << text << "'";
        ASSERT_EQ(ChatUtil::checkFilterChat(text), expected != text) << "text '" << text << "'";
    }
}

TEST(ChatUtilTest, MaskingKeepsTheLengthAndPlainText) {
    EXPECT_EQ(ChatUtil::getChatToFilter(""), "");
    EXPECT_FALSE(ChatUtil::checkFilterChat(""));
    EXPECT_EQ(ChatUtil::getChatToFilter("今天天气不错"), "今天天气不错");
    EXPECT_FALSE(ChatUtil::checkFilterChat("今天天气不错"));
    EXPECT_EQ(ChatUtil::getChatToFilter("你这个傻逼"), "你这个**");
    EXPECT_EQ(ChatUtil::getChatToFilter("what the fuck"), "what the ****");
    // Case counts: the upper-case and lower-case spellings are masked, but this mixed one is not.
    EXPECT_EQ(ChatUtil::getChatToFilter("FUCK and fUcK"), "**** and fUcK");
    std::string masked = ChatUtil::getChatToFilter("你这个傻逼");
    // Masking a masked text again changes nothing here.
    EXPECT_EQ(ChatUtil::getChatToFilter(masked), masked);
}

TEST(ChatUtilTest, BytesThatAreNoUtf8PassThroughUnharmed) {
    // Neither byte is a complete UTF-8 character, yet both must come out as they went in, with the
    // word between them still masked.
    EXPECT_EQ(ChatUtil::getChatToFilter("\xff傻逼\xe4"), "\xff**\xe4");
    std::mt19937 random(3);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        size_t count = random() % 40;
        for (size_t i = 0; i < count; ++i) {
            text.push_back(static_cast<char>(random() % 256));
        }
        std::string masked = ChatUtil::getChatToFilter(text);
        ASSERT_EQ(ChatUtil::checkFilterChat(text), masked != text);
        // The size in bytes may shrink, since a character of several bytes becomes a one-byte
        // star, but it must not grow.
        ASSERT_LE(masked.size(), text.size());
    }
}

TEST(ChatUtilTest, StarStrings) {
    EXPECT_EQ(ChatUtil::getStarString(3), "***");
    EXPECT_EQ(ChatUtil::getStarString(0), "");
    EXPECT_EQ(ChatUtil::getStarString(-2), "");
}

TEST(ChatUtilTest, ReplaceIsLiteralAndResumesAfterEachMatch) {
    // The match at index 0 becomes "b" and the search goes on at index 2, where a single "a" is
    // left. The output isn't searched again.
    EXPECT_EQ(ChatUtil::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ChatUtil::replace("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(ChatUtil::replace("a.*b", ".*", "-"), "a-b");
    EXPECT_EQ(ChatUtil::replace("abc", "x", "y"), "abc");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(ChatUtil::replace("abc", "", "y"), "abc");
}

TEST(ChatUtilTest, EscapingWritesEachEntityOnce) {
    EXPECT_EQ(ChatUtil::getChatStrToHtml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
    // The "&" of an existing entity is escaped again, so a text must be escaped just once before
    // it is shown.
    EXPECT_EQ(ChatUtil::getChatStrToHtml("&lt;"), "&amp;lt;");
    EXPECT_EQ(ChatUtil::getChatStrToHtml(ChatUtil::getChatStrToHtml("<")), "&amp;lt;");
    EXPECT_EQ(ChatUtil::getChatStrToHtml("普通文字"), "普通文字");
    EXPECT_EQ(ChatUtil::getChatStrToHtml(""), "");
}

TEST(ChatUtilTest, MaskingAnEscapedTextLeavesItsEntitiesAlone) {
    // The words between the tags are the entity names themselves, so this fails if the list gains
    // one of them.
    std::string escaped = ChatUtil::getChatStrToHtml("<b>\"quot\" & 'apos' amp lt gt</b>");
    EXPECT_EQ(ChatUtil::getChatToFilter(escaped), escaped);
}

TEST(ChatUtilTest, TrimmingRemovesTheFiveWhiteSpaces) {
    EXPECT_EQ(ChatUtil::trim(" \t\n\f\r word  here \r\n\t "), "word  here");
    EXPECT_EQ(ChatUtil::ltrim("  a b  "), "a b  ");
    EXPECT_EQ(ChatUtil::rtrim("  a b  "), "  a b");
    EXPECT_EQ(ChatUtil::trim(" \t\n "), "");
    EXPECT_EQ(ChatUtil::trim(""), "");
    // The vertical tab is not one of the five characters removed, so it also shields the spaces
    // behind it.
    EXPECT_EQ(ChatUtil::trim("\v a \v"), "\v a \v");
}

TEST(ChatUtilTest, LineBreakRemoval) {
    // In the source "\\n" is a backslash followed by the letter n, which is removed as a pair,
    // while "\\d" stays. The three calls below remove one kind of break apiece: carriage return,
    // line feed, and the typed pair.
    EXPECT_EQ(ChatUtil::chatToNoEnterAndChangeKey("a\r\nb\\nc\\d"), "abc\\d");
    EXPECT_EQ(ChatUtil::chatToNoChangeKey("a\r\n"), "a\n");
    EXPECT_EQ(ChatUtil::chatToNoEnterKey("a\r\n"), "a\r");
    EXPECT_EQ(ChatUtil::chatToNoNKey("a\\nb\n"), "ab\n");
    EXPECT_EQ(ChatUtil::getIconStr("text", "http://x"), "text");
}

TEST(ChatUtilTest, MoodTestsLookForTheirWords) {
    EXPECT_TRUE(ChatUtil::checkKiss("KISS me"));
    EXPECT_TRUE(ChatUtil::checkKiss("亲亲"));
    EXPECT_FALSE(ChatUtil::checkKiss("kis"));
    EXPECT_TRUE(ChatUtil::checkKu("I am SORRY"));
    EXPECT_TRUE(ChatUtil::checkKu("5555"));
    EXPECT_TRUE(ChatUtil::checkLove("喜欢你"));
    EXPECT_TRUE(ChatUtil::checkXiao("哈哈哈"));
    EXPECT_TRUE(ChatUtil::checkDaZhaoHu("Hi all"));
    EXPECT_TRUE(ChatUtil::checkFahuo("气死我了"));
    EXPECT_TRUE(ChatUtil::checkHaixiu("Shy"));
    EXPECT_TRUE(ChatUtil::checkJingya("Surprise!"));
    EXPECT_TRUE(ChatUtil::checkTiaopi("Mischievous"));
    EXPECT_TRUE(ChatUtil::checkYun("晕了"));
    EXPECT_FALSE(ChatUtil::checkYun("今天"));
}

}  // namespace
}  // namespace zado::util
