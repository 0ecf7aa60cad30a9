/*
 * Feeds literal XML replies to FamilyInfoReply and checks which element lands in which field of
 * the family, member and applicant entities. Elements are named by single letters whose meaning
 * depends on the enclosing block, so each block has its own mapping. A reply that cannot be parsed
 * gives no result, while a readable one with parts left out gives a result whose parts are absent.
 * The last test covers FamilyPosition, which turns position codes into numbers and titles.
 */
#include <gtest/gtest.h>

#include <string>

#include "zado/entity/FamilyPosition.h"
#include "zado/web/FamilyInfoReply.h"

using zado::entity::FamilyPosition;
using zado::web::FamilyInfoReply;

namespace {

// The same letter means different things in the two family blocks. In "fi", e is the notice, f the
// strength and g the order; in "afi", e is the id, f the order, g the nickname and h the strength.
// The unknown z is passed over.
TEST(FamilyInfoReplyTest, ReadsPositionFamilyMembersAndListByTheirElements) {
    const auto info = FamilyInfoReply::read(
        "<r><mp>2</mp>"
        "<fi><a>狼族</a><b>WL</b><c>alice</c><d>3</d><e>notice</e><f>88</f><g>5</g><z>x</z></fi>"
        "<fami><m><a>alice</a><b>1</b><c>300</c><d>12</d><e>7</e><f>10001</f></m>"
        "<m><a>bob</a><b>9</b><c>abc</c><f>10002</f></m></fami>"
        "<afi><row><a>狼族</a><b>skip</b><c>alice</c><d>3</d><e>11</e><f>5</f><g>WL</g>"
        "<h>88</h><i>0</i></row><row><a>other</a></row></afi></r>");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->myPosition, 2);
    ASSERT_TRUE(info->family);
    EXPECT_EQ(info->family->getFamilyname(), "狼族");
    EXPECT_EQ(info->family->getFamilynickname(), "WL");
    EXPECT_EQ(info->family->getFamilyleadername(), "alice");
    EXPECT_EQ(info->family->getMembercount(), "3");
    EXPECT_EQ(info->family->getFamilynotice(), "notice");
    EXPECT_EQ(info->family->getStrength(), "88");
    EXPECT_EQ(info->family->getFamilyorder(), "5");
    // The "fi" block has no element for the id, so it stays empty here although the rows of "afi"
    // do fill it.
    EXPECT_EQ(info->family->getId(), "");

    ASSERT_TRUE(info->members);
    ASSERT_EQ(info->members->size(), 2u);
    const auto& alice = (*info->members)[0];
    EXPECT_EQ(alice.getNickname(), "alice");
    EXPECT_EQ(alice.getPosition(), "1");
    // The member's score is turned into a rank title on reading: 300 becomes this one.
    EXPECT_EQ(alice.getGrade(), "一星探员");
    EXPECT_EQ(alice.getCharm(), "12");
    EXPECT_EQ(alice.getKnown(), "7");
    EXPECT_EQ(alice.getUid(), "10001");
    // A score that is no number falls in no band.
    EXPECT_EQ((*info->members)[1].getGrade(), "");

    ASSERT_TRUE(info->allFamilies);
    ASSERT_EQ(info->allFamilies->size(), 2u);
    const auto& listed = (*info->allFamilies)[0];
    EXPECT_EQ(listed.getId(), "11");
    EXPECT_EQ(listed.getFamilyorder(), "5");
    EXPECT_EQ(listed.getFamilynickname(), "WL");
    EXPECT_EQ(listed.getStrength(), "88");
    EXPECT_EQ(listed.getApplyFlag(), "0");
    // A row without "i" leaves the flag empty, which counts as pending.
    EXPECT_EQ((*info->allFamilies)[1].getApplyFlag(), "");
}

TEST(FamilyInfoReplyTest, MissingPartsStayAbsentAndTheLastOccurrenceWins) {
    // The second "fi" replaces the first. Members and the family list stay absent rather than
    // becoming empty lists, and the position falls back to 0.
    const auto info = FamilyInfoReply::read("<r><fi><a>one</a></fi><fi><a>two</a></fi></r>");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->myPosition, 0);
    ASSERT_TRUE(info->family);
    EXPECT_EQ(info->family->getFamilyname(), "two");
    EXPECT_FALSE(info->members);
    EXPECT_FALSE(info->allFamilies);

    EXPECT_FALSE(FamilyInfoReply::read(""));
    // A well-formed document under another root still gives a result, but its "mp" is not read, so
    // the position stays 0 and not 1.
    const auto wrongRoot = FamilyInfoReply::read("<root><mp>1</mp></root>");
    ASSERT_TRUE(wrongRoot);
    EXPECT_EQ(wrongRoot->myPosition, 0);
}

TEST(FamilyInfoReplyTest, ApplicantsOfEveryListFollowOneAnother) {
    const zado::web::LetterReply reply(
        "<r><a>1</a><aai><x><a>one</a><b>300</b><c>12</c><d>skip</d></x></aai>"
        "<aai><y><a>two</a><c>34</c></y></aai></r>",
        zado::web::LetterReply::kFamilyRoot);
    const auto found = FamilyInfoReply::applicants(reply);
    // Applicants from both "aai" blocks end up in one list, in document order. The "a" directly
    // under the root is not taken for an applicant.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].getNickname(), "one");
    // Unlike in the member list, the score is kept as its text here and not turned into a rank
    // title.
    EXPECT_EQ(found[0].getGrade(), "300");
    EXPECT_EQ(found[0].getUid(), "12");
    EXPECT_EQ(found[1].getGrade(), "");
    EXPECT_EQ(found[1].getUid(), "34");
}

TEST(FamilyPositionTest, CodesReadAsIntegersAndUnknownPositionsShowAsMember) {
    EXPECT_EQ(FamilyPosition::of("3"), 3);
    // Fractions are cut, not rounded: "2.9" gives 2.
    EXPECT_EQ(FamilyPosition::of("2.9"), 2);
    EXPECT_EQ(FamilyPosition::of(""), 0);
    EXPECT_EQ(FamilyPosition::of("x"), 0);
    EXPECT_EQ(FamilyPosition::newPositionName("1"), "族长");
    EXPECT_EQ(FamilyPosition::newPositionName("2"), "副族长");
    EXPECT_EQ(FamilyPosition::newPositionName("3"), "精英");
    // Titles are matched on the exact text, so "01" is not "1" and shows as an ordinary member.
    for (const char* other : {"4", "9", "", "01"}) {
        EXPECT_EQ(FamilyPosition::newPositionName(other), "成员") << other;
    }
}

}  // namespace
