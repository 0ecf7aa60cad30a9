/*
 * Checks how TongJiRecord reads its text fields from an XML reply and derives games, rates, score
 * and grade from win and lose. The derivation test sets those two fields by hand, so it does not
 * depend on the parser, while the other tests go through fromReply. That function returns an
 * optional: well-formed XML yields a record even when no field matches, and broken XML yields
 * none.
 */
#include "zado/ui/lobby/TongJiRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zado::ui::lobby {
namespace {

// win and lose are the inputs and the other fields the expected results. The score is wins minus
// losses, so 310 and 10 give 300, and the grade follows the score, not the number of games.
struct DerivedCase {
    const char* name;
    std::string win;
    std::string lose;
    int games;
    std::string winning;
    std::string losing;
    int score;
    int grade;
    std::string gradeName;
};

// A rate is the count times 100 over the games with the fraction dropped, so 7 and 1 give 87% and
// 12%, which need not add up to 100%. With zero games both rates are 0%, but the score still
// counts: 5 and -5 cancel to 0 games, yet score 10 and reach grade 3.
TEST(TongJiRecordTest, DerivesGamesRatesScoreAndGradeFromTheWinAndLossTexts) {
    const std::vector<DerivedCase> cases{
        {"no record at all", "", "", 0, "0%", "0%", 0, 1, "一星平民"},
        {"no games", "0", "0", 0, "0%", "0%", 0, 1, "一星平民"},
        {"rates truncate toward zero", "1", "2", 3, "33%", "66%", -1, 1, "一星平民"},
        {"only wins", "55", "0", 55, "100%", "0%", 55, 6, "一星卧底"},
        {"grade bound reached exactly", "310", "10", 320, "96%", "3%", 300, 11, "一星探员"},
        {"losses beyond wins", "3", "40", 43, "6%", "93%", -37, 1, "一星平民"},
        {"no number counts 0", "abc", "4", 4, "0%", "100%", -4, 1, "一星平民"},
        {"digits before letters are no number", "12abc", "2", 2, "0%", "100%", -2, 1, "一星平民"},
        {"white space around a number", " 7 ", "\t1", 8, "87%", "12%", 6, 2, "二星平民"},
        {"fraction counts its whole part", "2.9", "0.5", 2, "100%", "0%", 2, 1, "一星平民"},
        {"exponent form", "1e3", "0", 1000, "100%", "0%", 1000, 16, "一星侦探"},
        {"negative counts", "-5", "0", -5, "100%", "0%", -5, 1, "一星平民"},
        {"wins and losses cancelling to no games", "5", "-5", 0, "0%", "0%", 10, 3, "三星平民"},
        // 99999999999 wraps to 1215752191 like the server's 32-bit counts.
        {"huge number wraps into 32 bits", "99999999999", "0", 1215752191, "100%", "0%", 1215752191,
         35, "世尊"},
        // The games wrap to -2147483648, so the rate's sign follows them.
        {"games past the 32-bit range", "2147483647", "1", -2147483647 - 1, "-99%", "0%",
         2147483646, 35, "世尊"},
        {"infinity is no number", "1e999", "3", 3, "0%", "100%", -3, 1, "一星平民"},
    };
    for (const DerivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TongJiRecord record;
        record.win = c.win;
        record.lose = c.lose;
        EXPECT_EQ(record.gameNumber(), c.games);
        EXPECT_EQ(record.winning(), c.winning);
        EXPECT_EQ(record.losing(), c.losing);
        EXPECT_EQ(record.score(), c.score);
        EXPECT_EQ(record.grade(), c.grade);
        EXPECT_EQ(record.gradeName(), c.gradeName);
    }
}

TEST(TongJiRecordTest, ReadsEveryValueOfTheReplyAsTheServerWroteIt) {
    // The comma in charm and the fraction in money must survive because the fields hold text, not
    // numbers. The element named other matches no field and must not spoil the record.
    const auto record = TongJiRecord::fromReply(
        "<root><info><win>12</win><lose>4</lose><policewin>3</policewin>"
        "<policelose>1</policelose><killwin>5</killwin><killlose>2</killlose>"
        "<peoplewin>4</peoplewin><peoplelose>1</peoplelose><known>88</known>"
        "<charm><![CDATA[1,200]]></charm><money>1500.5</money><other>x</other>"
        "<zadoSpouseName>bob</zadoSpouseName></info></root>");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->win, "12");
    EXPECT_EQ(record->lose, "4");
    EXPECT_EQ(record->policewin, "3");
    EXPECT_EQ(record->policelose, "1");
    EXPECT_EQ(record->killwin, "5");
    EXPECT_EQ(record->killlose, "2");
    EXPECT_EQ(record->peoplewin, "4");
    EXPECT_EQ(record->peoplelose, "1");
    EXPECT_EQ(record->known, "88");
    EXPECT_EQ(record->charm, "1,200");
    EXPECT_EQ(record->money, "1500.5");
    EXPECT_EQ(record->zadoSpouseName, "bob");
    EXPECT_TRUE(record->hasPartner());
}

// spouse also decides the expected partner state: "-1" is what a record keeps when no partner
// element was read, so any other text, even an empty one, means a partner.
struct ReplyCase {
    const char* name;
    std::string reply;
    std::string win;
    std::string spouse;
};

TEST(TongJiRecordTest, TheLaterElementWinsAndMissingOnesKeepTheirDefaults) {
    const std::vector<ReplyCase> cases{
        {"two wins in one group", "<root><a><win>1</win><win>2</win></a></root>", "2", "-1"},
        {"two wins in two groups", "<root><a><win>1</win></a><b><win>3</win></b></root>", "3",
         "-1"},
        {"a later empty element empties the value", "<root><a><win>1</win><win/></a></root>", "",
         "-1"},
        {"an empty partner element is a partner without name",
         "<root><a><zadoSpouseName/></a></root>", "", ""},
        {"white space only is no text",
         "<root><a><win>  </win><zadoSpouseName> </zadoSpouseName></a></root>", "", ""},
        {"the first text of an element counts", "<root><a><win>4<b>5</b>6</win></a></root>", "4",
         "-1"},
        {"fields directly under the root are not read", "<root><win>5</win></root>", "", "-1"},
        {"another root reads nothing",
         "<other><a><win>5</win><zadoSpouseName>bob</zadoSpouseName></a></other>", "", "-1"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = TongJiRecord::fromReply(c.reply);
        // Another root is still well-formed, so it passes here with default fields. The assertion
        // also stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->win, c.win);
        EXPECT_EQ(record->zadoSpouseName, c.spouse);
        EXPECT_EQ(record->hasPartner(), c.spouse != "-1");
    }
}

TEST(TongJiRecordTest, AReplyThatCannotBeReadGivesNoRecord) {
    // Blank text, plain words, a document cut off before its closing tags and mismatched tags must
    // all be told apart from a readable reply without fields.
    for (const char* reply :
         {"", "   ", "not xml", "<root><info><win>3</win>", "<root><a></b></root>"}) {
        SCOPED_TRACE(reply);
        EXPECT_FALSE(TongJiRecord::fromReply(reply).has_value());
    }
}

}  // namespace
}  // namespace zado::ui::lobby
