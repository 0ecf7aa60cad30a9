/*
 * Exercises the two readers of HunLiDianTangReply, one for a page of rows and one for the answer
 * to a blessing. Both look inside the groups below "root" and merge what they find there, with a
 * later value replacing an earlier one. Broken XML gives no result, while readable XML without
 * usable content gives a result holding the defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "zado/web/HunLiDianTangReply.h"

using zado::web::HunLiDianTangReply;

TEST(HunLiDianTangReplyTest, AListReadsItsNumbersAndCollectsTheRowsOfEveryGroup) {
    // The rows of groups a and b form one list, but the page count is a single value: 3 from the
    // first group is overwritten by 5 from the second.
    const auto page = HunLiDianTangReply::readPage(
        "<root><a><pageCount>3</pageCount><cpage>x</cpage><d><id>7</id><manname>m</manname>"
        "<manname>later</manname><womenname/></d><d/></a><b><pageCount>5</pageCount>"
        "<d><id>8</id><createtime>2026-01-02 03:04:05.0</createtime></d><other>1</other></b>"
        "</root>");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageCount, 5);
    EXPECT_EQ(page->currentPage, 0) << "a text that is no number reads as 0";
    ASSERT_EQ(page->rows.size(), 2u) << "a row without children is skipped";
    EXPECT_EQ(page->rows[0].id, "7");
    EXPECT_EQ(page->rows[0].manname, "later");
    // An empty element and a missing one, like the wish count below, both read as the empty text.
    EXPECT_EQ(page->rows[0].womenname, "");
    EXPECT_EQ(page->rows[1].id, "8");
    EXPECT_EQ(page->rows[1].createtime, "2026-01-02 03:04:05.0");
    EXPECT_EQ(page->rows[1].wishcount, "");
}

TEST(HunLiDianTangReplyTest, ARepliesOfAnotherRootCarryNothingAndBrokenOnesAreUnreadable) {
    // The third reply has the right root, but its page count lies directly under it instead of
    // inside a group, so it is not read.
    for (const std::string text : {"<r><a><pageCount>3</pageCount><d><id>1</id></d></a></r>",
                                   "<root/>", "<root><pageCount>3</pageCount></root>"}) {
        const auto page = HunLiDianTangReply::readPage(text);
        ASSERT_TRUE(page) << text;
        // The count is absent here, which a caller can tell from a count of 0.
        EXPECT_FALSE(page->pageCount) << text;
        EXPECT_TRUE(page->rows.empty()) << text;
        const auto zhuFu = HunLiDianTangReply::readZhuFu(text);
        ASSERT_TRUE(zhuFu) << text;
        EXPECT_EQ(zhuFu->res, "0") << text;
    }
    for (const std::string text : {"", "not xml", "<root><a><res>1</res>"}) {
        EXPECT_FALSE(HunLiDianTangReply::readPage(text)) << text;
        EXPECT_FALSE(HunLiDianTangReply::readZhuFu(text)) << text;
    }
}

TEST(HunLiDianTangReplyTest, ABlessingReadsItsFieldsWithTheirFallbacks) {
    struct Case {
        const char* text;
        const char* res;
        std::optional<std::string> money;
        const char* qlid;
        const char* wishcount;
    };
    // Missing fields fall back to "0" for the result and the wish count and "-1" for the id, while
    // the balance is absent. An empty "res" is not missing: in the third case it replaces "-1"
    // with the empty text, and "0" does not come back. The balance stays plain text, so "abc"
    // passes through unconverted.
    const Case cases[] = {
        {"<root><a><res>1</res><money>75</money><qlid>4</qlid><wishcount>30</wishcount></a>"
         "</root>",
         "1", "75", "4", "30"},
        {"<root><a><res>1</res></a></root>", "1", std::nullopt, "-1", "0"},
        // An empty balance counts as none, the later occurrence of a name wins.
        {"<root><a><res>-1</res><money>9</money></a><b><money></money><res/></b></root>", "",
         std::nullopt, "-1", "0"},
        {"<root><a><money>abc</money></a></root>", "0", "abc", "-1", "0"},
    };
    for (const Case& c : cases) {
        const auto zhuFu = HunLiDianTangReply::readZhuFu(c.text);
        ASSERT_TRUE(zhuFu) << c.text;
        EXPECT_EQ(zhuFu->res, c.res) << c.text;
        EXPECT_EQ(zhuFu->money, c.money) << c.text;
        EXPECT_EQ(zhuFu->qlid, c.qlid) << c.text;
        EXPECT_EQ(zhuFu->wishcount, c.wishcount) << c.text;
    }
}
