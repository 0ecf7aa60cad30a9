/*
 * Hands XML reply strings to the static setXingXiangXml and compares the optional record list it
 * returns with expected values. The first test walks a table of replies and looks only at the
 * list's size and its front record. Its rows come from fullRow, and counting builds the figure
 * that such a row should yield, so the two must agree slot by slot. The second test sets the
 * accepted size against one byte more.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "zado/entity/FigureDescriptor.h"
#include "zado/ui/lobby/PaiHangXingXiangReader.h"

using zado::entity::FigureValues;
using zado::entity::UserEntity;
using zado::ui::lobby::PaiHangXingXiangReader;

namespace {

// A reply row with every figure element, slot i holding 10 + i.
std::string fullRow(const std::string& more = "", const std::string& tag = "row") {
    std::string row = "<" + tag + "><uid>77</uid><idx>3</idx>";
    int value = 10;
    // The order of these names is the slot order of FigureValues, because the values are counted
    // up and not looked up by name: yuanXing gets 10, faxing 11, and so on to beijing with 26.
    for (const char* name :
         {"yuanXing", "faxing", "yanjing", "bizi", "zui", "er", "yifu", "kuzi", "xie", "shipin",
          "neishipin", "taozhuang", "erhuan", "xianglian", "weijin", "wenshen", "beijing"}) {
        row += "<" + std::string(name) + ">" + std::to_string(value++) + "</" + name + ">";
    }
    return row + "<petinfo>12:3</petinfo>" + more + "</" + tag + ">";
}

FigureValues counting() {
    FigureValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = 10 + static_cast<int>(i);
    }
    return values;
}

TEST(PaiHangXingXiangReaderTest, RepliesAndWhatTheirFirstRecordCarries) {
    struct Case {
        const char* what;
        std::string reply;
        // An empty optional means the reply must be refused as a whole; uid, idx, figure and pet
        // are then not compared.
        std::optional<std::size_t> records;
        int uid = 0;
        int idx = 0;
        FigureValues figure{};
        std::string pet;
    };
    // The matching case appends a second faxing, xie and beijing behind those of fullRow, so 11,
    // 18 and 26 give way to 5, 0 and 0.
    FigureValues lastWins = counting();
    lastWins[zado::entity::kFaXing] = 5;
    lastWins[zado::entity::kXie] = 0;
    lastWins[zado::entity::kBeiJing] = 0;
    // Element names are case-sensitive: yuanxing in the pet case differs from yuanXing only in the
    // x, and slot 0 stays 0. The reply that breaks off is cut after 60 characters of the row,
    // which is in the middle of the faxing start tag.
    const std::vector<Case> cases{
        {"every element", "<root>" + fullRow() + "</root>", 1, 77, 3, counting(), "12:3"},
        {"the row's name is not looked at; rows without content are skipped",
         "<root><a/><b></b>" + fullRow("", "player") + "<row>x</row></root>", 2, 77, 3, counting(),
         "12:3"},
        {"the last occurrence wins; an empty or non-numeric value reads 0",
         "<root>" + fullRow("<faxing>5</faxing><xie></xie><beijing>abc</beijing>") + "</root>", 1,
         77, 3, lastWins, "12:3"},
        {"the pet string is taken whole, the web save's body element is not read",
         "<root><row><petinfo> 7:a;b </petinfo><yuanxing>1</yuanxing><idx>-2</idx></row></root>",
         1,
         0,
         -2,
         {},
         " 7:a;b "},
        {"a text-only row gives a blank record", "<root><row>text</row></root>", 1, 0, 0, {}, ""},
        {"no root named root", "<ROOT>" + fullRow() + "</ROOT>", std::nullopt, 0, 0, {}, ""},
        {"an empty root", "<root/>", std::nullopt, 0, 0, {}, ""},
        {"a reply that breaks off", "<root>" + fullRow().substr(0, 60), std::nullopt, 0, 0, {}, ""},
        {"no XML", "502 Bad Gateway", std::nullopt, 0, 0, {}, ""},
        {"nothing", "", std::nullopt, 0, 0, {}, ""},
    };
    for (const Case& testCase : cases) {
        const auto list = PaiHangXingXiangReader::setXingXiangXml(testCase.reply);
        // Has to be an ASSERT, since the lines below dereference both optionals.
        ASSERT_EQ(list.has_value(), testCase.records.has_value()) << testCase.what;
        if (!list) {
            continue;
        }
        ASSERT_EQ(list->size(), *testCase.records) << testCase.what;
        const UserEntity& first = list->front();
        EXPECT_EQ(first.getUid(), testCase.uid) << testCase.what;
        EXPECT_EQ(first.getIdx(), testCase.idx) << testCase.what;
        EXPECT_EQ(first.figureValues(), testCase.figure) << testCase.what;
        EXPECT_EQ(first.getPetFigureStr(), testCase.pet) << testCase.what;
    }
}

TEST(PaiHangXingXiangReaderTest, AReplyOverTheLimitIsRefusedUnread) {
    const std::string row = fullRow();
    const std::string head = "<root>" + row;
    const std::string tail = "</root>";
    // The filler is white space between the row and the closing tag, so the document stays
    // well-formed at any length. The subtraction is unsigned and needs a limit larger than head
    // and tail together.
    std::string atLimit =
        head +
        std::string(PaiHangXingXiangReader::kMaxReplyBytes - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(atLimit.size(), PaiHangXingXiangReader::kMaxReplyBytes);
    EXPECT_TRUE(PaiHangXingXiangReader::setXingXiangXml(atLimit).has_value());
    // One more space at the same place changes nothing but the length, so the refusal can only
    // come from the size.
    atLimit.insert(head.size(), " ");
    EXPECT_FALSE(PaiHangXingXiangReader::setXingXiangXml(atLimit).has_value());
}

}  // namespace
