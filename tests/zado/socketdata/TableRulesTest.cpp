/*
 * Checks the decisions taken before an emote or a gift is sent from a table. Both rule classes are
 * called through static functions with plain values and return a decision, so no table or
 * connection is needed.
 */
#include <gtest/gtest.h>

#include "zado/socketdata/EmoteRules.h"
#include "zado/socketdata/GiftRules.h"

using namespace zado::socketdata;

namespace {

TEST(EmoteRulesTest, SeatGradeAndBeans) {
    using D = EmoteRules::Decision;
    struct Case {
        const char* name;
        bool seated;
        int grade;
        double beans;
        D expected;
    };
    // Grades are tested on both sides of their limit: 16 passes for JingYaBQ and 15 does not, with
    // 11 and 6 as the limits of the next two. YuanYuanBQ depends on beans instead: 2 are enough at
    // grade 1, 1.5 are too few at grade 35.
    for (const Case& c : {
             Case{"JingYaBQ", true, 16, 0, D::SendPlain},
             Case{"JingYaBQ", true, 15, 0, D::GradeTooLow},
             Case{"DaKuBQ", true, 11, 0, D::SendPlain},
             Case{"DaKuBQ", true, 10, 0, D::GradeTooLow},
             Case{"ChangGeBQ", true, 6, 0, D::SendPlain},
             Case{"ChangGeBQ", true, 5, 0, D::GradeTooLow},
             Case{"ChangGeBQ", false, 35, 0, D::NotSeated},
             Case{"YuanYuanBQ", true, 1, 2, D::SendMagic},
             Case{"YuanYuanBQ", true, 35, 1.5, D::LacksBeans},
             Case{"YuanYuanBQ", false, 35, 100, D::NotSeated},
             Case{"../evil", true, 35, 100, D::Unknown},
         }) {
        EXPECT_EQ(EmoteRules::decide(c.name, c.seated, c.grade, c.beans), c.expected) << c.name;
    }
    EXPECT_TRUE(EmoteRules::isKnown("QinPeiBQ"));
    EXPECT_FALSE(EmoteRules::isKnown("qinpeibq"));
    EXPECT_EQ(EmoteRules::NOT_SEATED, "您必须坐下后，才能使用表情。");
}

TEST(GiftRulesTest, DecisionsAndIds) {
    EXPECT_EQ(GiftRules::decide(false, 5), GiftRules::Decision::ChooseSeatedPlayer);
    EXPECT_EQ(GiftRules::decide(true, 0), GiftRules::Decision::ChooseGift);
    EXPECT_EQ(GiftRules::decide(true, 5), GiftRules::Decision::Send);
    EXPECT_TRUE(GiftRules::isGiftId("12"));
    // The last entry would fit a signed 64-bit integer, so being all digits is not enough.
    for (const char* bad : {"", "1a", "../1", "-1", "1 ", "1234567890123456789"}) {
        EXPECT_FALSE(GiftRules::isGiftId(bad)) << bad;
    }
}

}  // namespace
