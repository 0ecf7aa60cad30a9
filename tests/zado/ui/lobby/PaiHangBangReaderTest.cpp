/*
 * Checks the leaderboard's data path without a screen: an XML reply becomes user rows, read with
 * the board's own pair of count elements, and the rows are ranked in the order they arrived. The
 * ranking tests build rows by hand, while the reader tests go through loadXml, which hands back
 * rows already ranked. A missing list and an empty one are different results: the first stands for
 * a reply that could not be used, the second for one whose rows were all childless. The last test
 * covers how a board picks its request path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

using zado::entity::UserEntity;
using zado::ui::lobby::PaiHangBangReader;
using zado::ui::lobby::PaiHangBoard;
using zado::ui::lobby::PaiMingRanking;
using zado::util::ApplicationConst;

namespace {

// Fixes the wins at 100 and derives the losses, so wins minus losses gives the wanted net: 30
// becomes 100 and 70, -4 becomes 100 and 104. The names p0, p1 and so on record the starting
// positions.
PaiMingRanking::PaiHangList rowsOfNets(const std::vector<int>& nets) {
    PaiMingRanking::PaiHangList list;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        UserEntity row;
        row.setUsername("p" + std::to_string(i));
        row.setWin(100);
        row.setLose(100 - nets[i]);
        list.push_back(row);
    }
    return list;
}

std::vector<int> ranks(const PaiMingRanking::PaiHangList& list) {
    std::vector<int> result;
    for (const UserEntity& row : list) {
        result.push_back(row.getPaiMing());
    }
    return result;
}

// A row repeats the rank above it when the nets are equal and otherwise takes the next number,
// starting at 1. Nets 30, 30, 12, 12, 12, 5 give 1, 1, 2, 2, 2, 3; a ranking with gaps would give
// 1, 1, 3, 3, 3, 6.
TEST(PaiMingRankingTest, DenseRanksOverTheReplyOrder) {
    struct Case {
        std::vector<int> nets;
        std::vector<int> ranks;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{7}, {1}},
        {{-4}, {1}},
        {{30, 30, 12, 12, 12, 5}, {1, 1, 2, 2, 2, 3}},
        // The order is the web service's: a net that rises again still takes the next rank.
        {{10, 5, 10}, {1, 2, 3}},
        {{3, 3, 3}, {1, 1, 1}},
        {{9, 8, 7, 6, 5}, {1, 2, 3, 4, 5}},
        {{0, 0, -2, -2, 0}, {1, 1, 2, 2, 3}},
    };
    for (const Case& testCase : cases) {
        PaiMingRanking::PaiHangList list = rowsOfNets(testCase.nets);
        PaiMingRanking::sortPaiMing(list);
        EXPECT_EQ(ranks(list), testCase.ranks) << "nets of " << testCase.nets.size() << " rows";
        // Despite its name, sortPaiMing numbers the rows and moves none of them.
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].getUsername(), "p" + std::to_string(i)) << "the order is kept";
        }
    }
}

TEST(PaiMingRankingTest, OwnRankIsTheUpperRowOfExactlyTheName) {
    // The nets rank as 1, 1, 2, 3, so the two rows named Alice hold ranks 2 and 3 and the upper
    // one answers. The comparison respects case. An unknown name, an empty list and a missing list
    // all give the four asterisks.
    PaiMingRanking::PaiHangList list = rowsOfNets({9, 9, 4, 1});
    list[2].setUsername("Alice");
    list[3].setUsername("Alice");
    PaiMingRanking::sortPaiMing(list);
    EXPECT_EQ(PaiMingRanking::getMyPaiMing(list, "Alice"), "2");
    EXPECT_EQ(PaiMingRanking::getMyPaiMing(list, "p1"), "1");
    EXPECT_EQ(PaiMingRanking::getMyPaiMing(list, "alice"), "****");
    EXPECT_EQ(PaiMingRanking::getMyPaiMing(list, "nobody"), "****");
    EXPECT_EQ(PaiMingRanking::getMyPaiMing(PaiMingRanking::PaiHangList{}, "Alice"), "****");
    EXPECT_EQ(PaiMingRanking::getMyPaiMing(std::nullopt, "Alice"), "****");
}

const PaiHangBoard& board(PaiHangBoard::Kind kind) {
    return PaiHangBoard::of(kind);
}

TEST(PaiHangBangReaderTest, ReadsEachRowWithTheBoardsOwnPairOfCounts) {
    // The second entry uses a different element name and still counts as a row, so rows are not
    // picked by name. It also lacks most fields, which then read as zero.
    const std::string reply =
        "<root>"
        "<row><uid>7</uid><userName>甲</userName><money>12.5</money><silvercoin>3</silvercoin>"
        "<win>40</win><lose>10</lose><charmWin>90</charmWin><charmLose>5</charmLose>"
        "<knownWin>8</knownWin><knownLose>9</knownLose><other>x</other></row>"
        "<anything><userName>乙</userName><win>1</win><charmWin>70</charmWin></anything>"
        "</root>";
    struct Case {
        PaiHangBoard::Kind kind;
        std::vector<int> wins;
        std::vector<int> loses;
        std::vector<int> scores;
    };
    // The score is wins minus losses of the chosen pair, so 8 and 9 give -1. The reply has no
    // elements for the kShaShou pair, and the zeros show that the reader does not fall back on the
    // overall counts.
    const std::vector<Case> cases{
        {PaiHangBoard::kZongHe, {40, 1}, {10, 0}, {30, 1}},
        {PaiHangBoard::kMeiLi, {90, 70}, {5, 0}, {85, 70}},
        {PaiHangBoard::kMingQi, {8, 0}, {9, 0}, {-1, 0}},
        {PaiHangBoard::kShaShou, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& testCase : cases) {
        const auto list = PaiHangBangReader::loadXml(reply, board(testCase.kind));
        ASSERT_TRUE(list.has_value());
        ASSERT_EQ(list->size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ((*list)[i].getWin(), testCase.wins[i]) << testCase.kind;
            EXPECT_EQ((*list)[i].getLose(), testCase.loses[i]) << testCase.kind;
            EXPECT_EQ((*list)[i].getScore(), testCase.scores[i]) << testCase.kind;
        }
    }
    const auto list = PaiHangBangReader::loadXml(reply, board(PaiHangBoard::kZongHe));
    const UserEntity& first = (*list)[0];
    EXPECT_EQ(first.getUid(), 7);
    EXPECT_EQ(first.getUsername(), "甲");
    EXPECT_DOUBLE_EQ(first.getMoney(), 12.5);
    EXPECT_DOUBLE_EQ(first.getSilver(), 3);
    EXPECT_EQ(first.getPaiMing(), 1);
    EXPECT_EQ((*list)[1].getUsername(), "乙");
    EXPECT_EQ((*list)[1].getPaiMing(), 2);
}

TEST(PaiHangBangReaderTest, OddRowsAndValues) {
    // A row that holds nothing but text has a child, the text itself, and is kept as a blank
    // entry; the self-closed one has none and is dropped. That leaves three rows out of four.
    const std::string reply =
        "<root>"
        "<row>only text</row>"
        "<row/>"
        "<row><win>5</win><win>9</win><userName>a</userName><userName></userName></row>"
        "<row><uid>x12</uid><win></win><lose>3.9</lose><money>abc</money></row>"
        "</root>";
    const auto list = PaiHangBangReader::loadXml(reply, board(PaiHangBoard::kZongHe));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u) << "the childless row is skipped";
    const UserEntity& textOnly = (*list)[0];
    EXPECT_EQ(textOnly.getUsername(), "");
    EXPECT_EQ(textOnly.getUid(), 0);
    EXPECT_EQ(textOnly.getScore(), 0);
    EXPECT_EQ(textOnly.getPaiMing(), 1);
    // The last occurrence wins, an empty one too.
    EXPECT_EQ((*list)[1].getWin(), 9);
    EXPECT_EQ((*list)[1].getUsername(), "");
    EXPECT_EQ((*list)[1].getPaiMing(), 2);
    // Text that does not start with a number reads as zero, as does an empty element, and 3.9
    // loses its fraction. The net is 0 - 3 = -3, which differs from the 9 above it and so takes
    // rank 3.
    EXPECT_EQ((*list)[2].getUid(), 0);
    EXPECT_EQ((*list)[2].getWin(), 0);
    EXPECT_EQ((*list)[2].getLose(), 3);
    EXPECT_DOUBLE_EQ((*list)[2].getMoney(), 0);
    EXPECT_EQ((*list)[2].getPaiMing(), 3);
}

TEST(PaiHangBangReaderTest, AHugeBoardKeepsTheRowsAndNamesAScreenShows) {
    // A name of 99 bytes whose cap falls inside its last character, "名" (three bytes).
    const std::string longName = std::string(94, 'n') + "名" + std::string(1000, 'x');
    std::string reply = "<root><row><userName>" + longName + "</userName></row>";
    // Three times the limit, plus the long-named row in front, so the row cap must take effect.
    for (std::size_t i = 0; i < 3 * PaiHangBangReader::kMaxRows; ++i) {
        reply += "<row><win>1</win><userName>me</userName></row>";
    }
    reply += "</root>";
    const auto list = PaiHangBangReader::loadXml(reply, board(PaiHangBoard::kZongHe));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), PaiHangBangReader::kMaxRows);
    // The half-covered last character is dropped whole, which keeps the name valid UTF-8.
    EXPECT_EQ(list->front().getUsername(), std::string(94, 'n'));
    // The first row has net 0 and rank 1. The kept rows after it have net 1 and share rank 2.
    EXPECT_EQ(list->back().getPaiMing(), 2);
}

TEST(PaiHangBangReaderTest, UnusableRepliesGiveNoListAndEmptyRowsAnEmptyOne) {
    // The root's name is matched with its case, the document has to be complete, and a root with
    // nothing inside counts as unusable too.
    for (const std::string reply :
         {"", "not xml", "<root><row><win>1</win>", "<ROOT><row><win>1</win></row></ROOT>",
          "<root/>", "<root></root>", "<html><body>502</body></html>"}) {
        EXPECT_FALSE(PaiHangBangReader::loadXml(reply, board(PaiHangBoard::kZongHe)).has_value())
            << reply;
    }
    // Two childless rows are enough for a list to exist, although neither is kept.
    const auto empty =
        PaiHangBangReader::loadXml("<root><row/><row></row></root>", board(PaiHangBoard::kZongHe));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(PaiHangBoardTest, PathFollowsTheVariantAndDefaultsToVoice) {
    const PaiHangBoard& charm = board(PaiHangBoard::kMeiLi);
    using zado::util::TableVariant;
    EXPECT_EQ(charm.path(TableVariant::of("yuyin")), "/web/ZadoGame/GetZadoGameCharmBang.do");
    EXPECT_EQ(charm.path(TableVariant::of("text")), "/web/ZadoGame/GetZadoTextGameCharmBang.do");
    EXPECT_EQ(charm.path(TableVariant::of("")), "/web/ZadoGame/GetZadoGameCharmBang.do");
    // The setting decides what an empty variant name means. It is changed after the voice default
    // was checked, so the order of these lines matters.
    ApplicationConst::SHOW_INFO_URL = "text";
    EXPECT_EQ(charm.path(TableVariant::of("")), "/web/ZadoGame/GetZadoTextGameCharmBang.do");
}

}  // namespace
