/*
 * Parses shop replies with GetXmlValue and checks the two row lists, the paging values and the
 * conversion of each text to its field's type. Garment rows and prop rows share one document but
 * go to separate lists, each in document order. The result is optional and is absent for replies
 * that cannot be used. A parameterised suite runs single values through one row, because integer
 * and gold price fields treat bad text differently.
 */
#include "zado/web/GetXmlValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zado::web {
namespace {

// Puts the two paging elements in front of the rows, since they are read by their place. With no
// rows at all this is still a readable reply.
std::string paged(const std::string& rows) {
    return "<root><totalPage>5</totalPage><current>2</current>" + rows + "</root>";
}

TEST(GetXmlValueTest, RowsOfBothKindsInDocumentOrderWithThePagingValues) {
    // Line breaks and indentation surround the paging elements here, and they must not count as
    // places in front of them.
    const auto read = GetXmlValue::dataHelper(
        "<root>\n  <totalPage>5</totalPage>\n  <current>2</current>\n"
        "<GameItems><GameItemsId>11</GameItemsId><yuanxing>1</yuanxing><itemtype>yifu</itemtype>"
        "<itemnumber>12</itemnumber><itemname>衬衫 &amp; 裙</itemname><jiage1>100</jiage1>"
        "<jiage2>250.5</jiage2><jiage3>900</jiage3><silverjiage1>30</silverjiage1>"
        "<silverjiage2>80</silverjiage2><tuijianflg>1</tuijianflg><shuoming>新款</shuoming>"
        "</GameItems>"
        "<GameItemsDaoJu><GameItemsId>1</GameItemsId><type>1</type><name>改名卡</name>"
        "<jiage1>500</jiage1><jiage2>6</jiage2><jiage3>7</jiage3><silverjiage1>200</silverjiage1>"
        "<silverjiage2>8</silverjiage2><tuijianflg>1</tuijianflg><shuoming>改名</shuoming>"
        "</GameItemsDaoJu>"
        "<GameItems><GameItemsId>12</GameItemsId></GameItems></root>");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->totalPage, "5");
    EXPECT_EQ(read->current, "2");
    ASSERT_EQ(read->gameItems.size(), 2u);
    const auto& item = read->gameItems[0];
    EXPECT_EQ(item.getId(), 11);
    EXPECT_EQ(item.getYuanXing(), 1);
    EXPECT_EQ(item.getItemType(), "yifu");
    EXPECT_EQ(item.getItemNumber(), 12);
    EXPECT_EQ(item.getItemName(), "衬衫 & 裙");
    EXPECT_EQ(item.getJiaGe1(), 100);
    // Gold prices keep their fraction, so this field is a floating-point number.
    EXPECT_EQ(item.getJiaGe2(), 250.5);
    EXPECT_EQ(item.getJiaGe3(), 900);
    EXPECT_EQ(item.getSilverJiaGe1(), 30);
    EXPECT_EQ(item.getSilverJiaGe2(), 80);
    EXPECT_EQ(item.getTuijianflg(), 1);
    EXPECT_EQ(item.getShuoMing(), "新款");
    // A row with its id alone: integers 0, gold prices not-a-number, texts empty.
    const auto& bare = read->gameItems[1];
    EXPECT_EQ(bare.getId(), 12);
    EXPECT_EQ(bare.getSilverJiaGe1(), 0);
    // A missing gold price is not-a-number, which differs from an empty price element: that one
    // reads as 0, as the conversion cases show. Callers that compare prices have to allow for
    // this, since comparisons with NaN other than != are false.
    EXPECT_TRUE(std::isnan(bare.getJiaGe1()));
    EXPECT_TRUE(std::isnan(bare.getJiaGe2()));
    EXPECT_EQ(bare.getItemType(), "");
    ASSERT_EQ(read->propItems.size(), 1u);
    const auto& card = read->propItems[0];
    EXPECT_EQ(card.getId(), 1);
    EXPECT_EQ(card.getPropType(), 1);
    EXPECT_EQ(card.getPropName(), "改名卡");
    EXPECT_EQ(card.getJiaGe1(), 500);
    EXPECT_EQ(card.getJiaGe2(), 6);
    EXPECT_EQ(card.getJiaGe3(), 7);
    EXPECT_EQ(card.getSilverJiaGe1(), 200);
    EXPECT_EQ(card.getSilverJiaGe2(), 8);
    EXPECT_EQ(card.getTuiJian(), 1);
    EXPECT_EQ(card.getPropShuoMing(), "改名");
}

struct Conversion {
    const char* element;
    const char* text;
    double expected;  // NaN: not-a-number
};

class GetXmlValueConversionTest : public ::testing::TestWithParam<Conversion> {};

// Builds a reply with one garment row holding just an id and the element under test, so the
// checked value can come from that element alone.
TEST_P(GetXmlValueConversionTest, ConvertsIntoTheFieldsType) {
    const Conversion& c = GetParam();
    const std::string element(c.element);
    const auto read =
        GetXmlValue::LoadXml(paged("<GameItems><GameItemsId>1</GameItemsId><" + element + ">" +
                                   c.text + "</" + element + "></GameItems>"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->gameItems.size(), 1u);
    const auto& item = read->gameItems[0];
    // The mixed integer and floating-point getters meet in one double, which lets all cases share
    // a single expected type.
    const double got = element == "itemnumber"     ? item.getItemNumber()
                       : element == "jiage1"       ? item.getJiaGe1()
                       : element == "silverjiage1" ? item.getSilverJiaGe1()
                                                   : item.getYuanXing();
    // NaN is unequal even to itself, so EXPECT_EQ could never pass for these cases.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, c.expected);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Integer fields drop the fraction towards zero (-3.7 gives -3) and wrap at 32 bits: 4294967297 is
// 2^32 + 1 and gives 1. Text that is no number gives 0 in an integer field but NaN in a gold
// price. Spaces around a number are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetXmlValueConversionTest,
    ::testing::Values(Conversion{"itemnumber", "12.9", 12}, Conversion{"itemnumber", "-3.7", -3},
                      Conversion{"itemnumber", "4294967297", 1}, Conversion{"itemnumber", "abc", 0},
                      Conversion{"itemnumber", "", 0}, Conversion{"jiage1", "abc", kNaN},
                      Conversion{"jiage1", "", 0}, Conversion{"jiage1", " 99999999 ", 99999999},
                      Conversion{"jiage1", "12.5", 12.5}, Conversion{"silverjiage1", "abc", 0},
                      Conversion{"silverjiage1", "20", 20},
                      // Names are matched exactly: this one is passed over.
                      Conversion{"Jiage1", "5", 0}));

TEST(GetXmlValueTest, ThePagingValuesAreReadOnlyInTheirPlaces) {
    const auto noRows = GetXmlValue::LoadXml(paged(""));
    ASSERT_TRUE(noRows);
    EXPECT_TRUE(noRows->gameItems.empty());
    EXPECT_TRUE(noRows->propItems.empty());
    EXPECT_EQ(noRows->totalPage, "5");

    // Here "totalPage" is the third child and "current" the fourth. Both stay empty because they
    // are not looked up by name across the root, yet the reply still reads.
    const auto elsewhere = GetXmlValue::LoadXml(
        "<root><GameItems><GameItemsId>3</GameItemsId></GameItems><x/><totalPage>4</totalPage>"
        "<current>2</current><GameItems/><GameItemsDaoJu><GameItemsId>2</GameItemsId>"
        "<GameItemsId>9</GameItemsId></GameItemsDaoJu></root>");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->totalPage, "");
    EXPECT_EQ(elsewhere->current, "");
    ASSERT_EQ(elsewhere->gameItems.size(), 1u);
    ASSERT_EQ(elsewhere->propItems.size(), 1u);
    // The id occurs twice in this row, 2 and then 9, and the later one is kept.
    EXPECT_EQ(elsewhere->propItems[0].getId(), 9);
}

// Being well-formed is not enough: the last two replies have the right root but a single child and
// are rejected, while two paging elements alone are accepted in the test above. A foreign root is
// also rejected here, even with both values present.
TEST(GetXmlValueTest, RepliesThatDoNotRead) {
    for (const char* reply :
         {"", "not xml", "<root>", "<other><totalPage>1</totalPage><current>1</current></other>",
          "<root/>", "<root><GameItems><GameItemsId>3</GameItemsId></GameItems></root>",
          "<root><totalPage>1</totalPage></root>"}) {
        EXPECT_FALSE(GetXmlValue::LoadXml(reply)) << reply;
    }
}

}  // namespace
}  // namespace zado::web
