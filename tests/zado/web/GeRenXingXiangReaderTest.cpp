/*
 * Reads wardrobe-like item rows from a reply and checks how text becomes typed fields.
 * GeRenXingXiangReader goes through the element children of "root", makes one item from each that
 * has content, and fills its fields by element name. Failure is not reported separately: an
 * unreadable reply and an empty one both give an empty list.
 */
#include "zado/web/GeRenXingXiangReader.h"

#include <gtest/gtest.h>

#include <string>

namespace zado::web {
namespace {

TEST(GeRenXingXiangReaderTest, EveryRowOfTheRootIsOneItemWhateverItsName) {
    const auto items = GeRenXingXiangReader::read(
        "<root><row><wpid>11</wpid><uid>10001</uid><gameitemsid>300</gameitemsid>"
        "<itemdate>2027-01-05 10:00:00</itemdate><itemdetail>蓝色 &amp; 白</itemdetail>"
        "<itemtype>yifu</itemtype><itemnumber>12</itemnumber><itemname>衬衫</itemname>"
        "<yuanxing>0</yuanxing></row>"
        "<other><wpid>12</wpid><itemtype>beijing</itemtype></other><empty/>text</root>");
    // The root has three child elements and a piece of text, yet two items result: the childless
    // element and the bare text give none.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].getId(), 11);
    EXPECT_EQ(items[0].getUid(), 10001);
    EXPECT_EQ(items[0].getGameItemsId(), 300);
    EXPECT_EQ(items[0].getItemDate(), "2027-01-05 10:00:00");
    EXPECT_EQ(items[0].getItemDetail(), "蓝色 & 白");
    EXPECT_EQ(items[0].getItemType(), "yifu");
    EXPECT_EQ(items[0].getItemNumber(), 12);
    EXPECT_EQ(items[0].getItemName(), "衬衫");
    EXPECT_EQ(items[0].getYuanXing(), 0);
    // Fields the row leaves out keep 0 and the empty text.
    EXPECT_EQ(items[1].getId(), 12);
    EXPECT_EQ(items[1].getItemNumber(), 0);
    EXPECT_EQ(items[1].getItemName(), "");
}

TEST(GeRenXingXiangReaderTest, NumbersAreCutToIntegersAndOtherTextReadsAsZero) {
    // The cut goes towards zero, so -1.5 gives -1. The similarly named "itemnumber2" must not fill
    // the item number, which stays 0 because "abc" is no number.
    const auto items = GeRenXingXiangReader::read(
        "<root><r><wpid>7.9</wpid><itemnumber>abc</itemnumber><yuanxing>-1.5</yuanxing>"
        "<itemnumber2>4</itemnumber2><wpid>8</wpid><itemname>a</itemname><itemname/></r></root>");
    ASSERT_EQ(items.size(), 1u);
    // A later element of the same name replaces the earlier one, also an empty one.
    EXPECT_EQ(items[0].getId(), 8);
    EXPECT_EQ(items[0].getItemNumber(), 0);
    EXPECT_EQ(items[0].getYuanXing(), -1);
    EXPECT_EQ(items[0].getItemName(), "");
}

TEST(GeRenXingXiangReaderTest, AReplyThatDoesNotReadListsNoItems) {
    // The fourth reply breaks off after one complete row. That row is not returned either: a reply
    // is read whole or not at all.
    for (const char* reply : {"", "not xml", "<other><r><wpid>1</wpid></r></other>",
                              "<root><r><wpid>1</wpid></r><r><wpid>", "<root/>"}) {
        EXPECT_TRUE(GeRenXingXiangReader::read(reply).empty()) << reply;
    }
}

}  // namespace
}  // namespace zado::web
