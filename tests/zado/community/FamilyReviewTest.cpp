/*
 * Drives the window in which a family's applicants are agreed or refused, by tapping its controls
 * and feeding it service replies. openReview enters the family, taps the recruit button and
 * answers the list request; a test then taps rows, reads the request this sent and answers it with
 * respondLast before looking at the list again. That order matters, because applicants leave the
 * list only on the reply. row and shownNames see the current page, while applyInfoList holds the
 * applicants of all pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/community/FamilyFixture.h"
#include "zado/socketdata/SendXmlHelper.h"

using zado::socketdata::SendXmlHelper;
using Strings = std::vector<std::string>;

namespace {

// The leader (or the given position) with the review window opened on `count` applicants,
// uids 12, 34, 56, ... and scores 300, 301, ...
class FamilyReviewTest : public FamilyFixture {
protected:
    static std::string applicants(int count) {
        std::string rows;
        for (int index = 0; index < count; ++index) {
            rows += "<x><a>applicant" + std::to_string(index) + "</a><b>" +
                    std::to_string(300 + index) + "</b><c>" + uid(index) + "</c></x>";
        }
        return "<r><a>1</a><aai>" + rows + "</aai></r>";
    }
    // Steps of 22 keep the uids distinct: index 0 gives 12, index 5 gives 12 + 110 = 122, index 10
    // gives 12 + 220 = 232.
    static std::string uid(int index) { return std::to_string(12 + 22 * index); }

    // A failed ASSERT_ in here returns from this helper alone, so the calling test would run on.
    // The position is used both for the player and for the family's second member.
    void openReview(int count, int position = 1) {
        enter(familyInfo(position, {1, position}));
        ASSERT_TRUE(tapOn(named("RecruitMemberBtn")));
        ASSERT_EQ(lastOperation(), "GetApplyMember");
        EXPECT_EQ(lastValues(), (Strings{"alice", "alice123"}));
        respondLast(applicants(count));
    }
    zado::ui::community::VerifyApplyUI& window() { return *screen->verifyApply(); }
    // The index counts from the top of the current page, not of the whole list: on page 3 of
    // eleven applicants row(0) is applicant10.
    zado::ui::community::ApplyUserInfoCellUI& row(int index) {
        return *window().rows()[static_cast<std::size_t>(index)];
    }
    void tick(int index) {
        auto& box = *row(index).getChildByName("ChoseBoxBtnPic");
        ASSERT_TRUE(tapOn(box));
    }
    void tapIn(platform::DisplayObjectContainer& parent, std::string_view name) {
        ASSERT_TRUE(tapOn(*parent.getChildByName(name)));
    }
    Strings shownNames() {
        Strings names;
        for (const auto& shown : window().rows()) {
            // A row can be in the list and yet hidden, so only the visible ones count as shown.
            if (shown->visible()) {
                names.push_back(shown->nameText());
            }
        }
        return names;
    }
};

TEST_F(FamilyReviewTest, MembersAndPlayersWithoutAFamilyAreRefusedWithoutARequest) {
    for (int position : {4, 0}) {
        controller.initFamilyInfo(user, socket);
        respondLast(position == 0 ? std::string("<r><mp>0</mp></r>") : familyInfo(4, {1, 4}));
        // Counted after the family reply has been handled, so that any difference can come only
        // from the click.
        const std::size_t sent = http.requestCount();
        controller.clickRecruitMemberBtn();
        EXPECT_EQ(prompt(), "您的权限不足。") << position;
        EXPECT_EQ(http.requestCount(), sent);
        closePrompt();
    }
}

TEST_F(FamilyReviewTest, TheListRepliesCodesOpenTheWindowOrPrompt) {
    enter(familyInfo(3, {1, 3}));
    // The third reply carries the success code 1 under the wrong root and must still count as a
    // failure.
    for (const auto& [reply, text] : std::vector<std::pair<std::string, std::string>>{
             {"<r><a>2</a></r>", "您的权限不足。"},
             {"<r><a>9</a></r>", "取得申请信息失败。"},
             {"<root><a>1</a></root>", "取得申请信息失败。"}}) {
        controller.clickRecruitMemberBtn();
        respondLast(reply);
        EXPECT_EQ(prompt(), text);
        EXPECT_FALSE(onRoot(window()));
        closePrompt();
    }
}

TEST_F(FamilyReviewTest, AnEmptyListShowsOnePageAndAnEmptyBatchSendsNothing) {
    openReview(0);
    EXPECT_TRUE(onRoot(window()));
    // No applicants still make one page, with both page buttons replaced by their off pictures.
    EXPECT_EQ(window().pageText(), "1/1");
    EXPECT_TRUE(shownNames().empty());
    EXPECT_TRUE(onScreen("VerifyPageUpOffBtnPic"));
    EXPECT_TRUE(onScreen("VerifyPageDownOffBtnPic"));
    EXPECT_FALSE(onScreen("VerifyPageUpBtn"));
    const std::size_t sent = http.requestCount();
    tapIn(window(), "AllAgreeBtn");
    EXPECT_EQ(prompt(), "请至少选择一条记录");
    closePrompt();
    tapIn(window(), "AllRefuseBtn");
    EXPECT_EQ(prompt(), "请至少选择一条记录");
    EXPECT_EQ(http.requestCount(), sent);
}

TEST_F(FamilyReviewTest, ElevenApplicantsMakeThreePagesAndARefusedLastRowLeavesTwo) {
    openReview(11);
    EXPECT_EQ(window().pageText(), "1/3");
    EXPECT_EQ(shownNames().size(), 5u);
    EXPECT_EQ(row(0).gradeText(), "一星探员");
    EXPECT_EQ(row(0).scoreText(), "300");
    tapIn(window(), "VerifyPageDownBtn");
    tapIn(window(), "VerifyPageDownBtn");
    // A page holds five rows, so 11 applicants split into 5, 5 and 1.
    EXPECT_EQ(window().pageText(), "3/3");
    EXPECT_EQ(shownNames(), (Strings{"applicant10"}));
    EXPECT_TRUE(onScreen("VerifyPageDownOffBtnPic"));

    tapIn(row(0), "RefuseBtn");
    EXPECT_EQ(lastOperation(), "RefuseApply");
    EXPECT_EQ(lastValues().at(2), uid(10));
    // The applicant stays until the service says the refusal was made.
    EXPECT_EQ(window().applyInfoList().size(), 11u);
    respondLast("<r><a>1</a></r>");
    // Ten applicants fill just two pages, so page 3 is gone and the window falls back to page 2
    // with its five rows.
    EXPECT_EQ(window().applyInfoList().size(), 10u);
    EXPECT_EQ(window().pageText(), "2/2");
    EXPECT_EQ(shownNames().size(), 5u);
}

TEST_F(FamilyReviewTest, ARefusalTheServiceDidNotMakeKeepsTheRowsAndSaysSo) {
    openReview(3);
    tick(0);
    tick(2);
    tapIn(window(), "AllRefuseBtn");
    // A batch puts a comma after each uid, the last one included: "12,56," for rows 0 and 2.
    EXPECT_EQ(lastValues().at(2), uid(0) + "," + uid(2) + ",");
    respondLast("<r><a>0</a></r>");
    EXPECT_EQ(prompt(), "拒绝申请失败。");
    EXPECT_EQ(shownNames().size(), 3u);
    closePrompt();
    tapIn(row(1), "RefuseBtn");
    // The index of the request just sent. A failed request gives the same prompt as code 0 and
    // also keeps the rows.
    http.fail(http.requestCount() - 1);
    EXPECT_EQ(prompt(), "拒绝申请失败。");
    EXPECT_EQ(window().applyInfoList().size(), 3u);
}

TEST_F(FamilyReviewTest, TickedRowsOfThePageAreAgreedAndTheReplyNamesWhoJoined) {
    openReview(7);
    tick(0);
    tick(1);
    tapIn(window(), "AllAgreeBtn");
    EXPECT_EQ(lastOperation(), "AgreeApply");
    EXPECT_EQ(lastValues().at(2), uid(0) + "," + uid(1) + ",");
    // The rows stay until the reply.
    EXPECT_EQ(shownNames().size(), 5u);
    // b lists who leaves the window and f whom the game server is told about. Here 12 and 34 both
    // go, 7 - 2 = 5, which fits one page, but only 12 is in f, so a single join message is sent.
    respondLast("<r><a>3</a><b>" + uid(0) + "," + uid(1) + ",</b><c>7</c><d>狼族</d><e>WL</e><f>" +
                uid(0) + "</f></r>");
    EXPECT_EQ(http.request(http.requestCount() - 1).url,
              "http://service/web/ZadoGame/GetMyFamilyInfo.do");
    EXPECT_EQ(window().applyInfoList().size(), 5u);
    EXPECT_EQ(window().pageText(), "1/1");
    EXPECT_EQ(socket->sent, (Strings{SendXmlHelper::buildJoinFamily(uid(0), "7", "狼族", "WL")}));
    EXPECT_EQ(prompt(), "部分玩家已经有家族了。");
    closePrompt();

    // One row's agree sends its uid alone; an empty f tells the game server nothing.
    tapIn(row(0), "AgreeBtn");
    EXPECT_EQ(lastValues().at(2), uid(2));
    respondLast("<r><a>1</a><b>" + uid(2) + "</b></r>");
    EXPECT_EQ(window().applyInfoList().size(), 4u);
    EXPECT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(prompt(), "");

    tapIn(row(0), "AgreeBtn");
    // b names the applicant here as well, yet code 2 removes nobody: the list counts only together
    // with a code that accepts it.
    respondLast("<r><a>2</a><b>" + uid(3) + "</b></r>");
    EXPECT_EQ(prompt(), "您的权限不足。");
    EXPECT_EQ(window().applyInfoList().size(), 4u);
}

TEST_F(FamilyReviewTest, SelectAllTogglesAndTicksGoWithAPageTurn) {
    openReview(7);
    tick(1);
    // With one row ticked already, the first tap ticks the others instead of clearing, and the
    // second clears all five.
    tapIn(window(), "AllChoseBtn");
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(row(index).getChosenFlag()) << index;
    }
    tapIn(window(), "AllChoseBtn");
    for (int index = 0; index < 5; ++index) {
        EXPECT_FALSE(row(index).getChosenFlag()) << index;
    }
    tick(0);
    tapIn(window(), "VerifyPageDownBtn");
    EXPECT_EQ(shownNames(), (Strings{"applicant5", "applicant6"}));
    tapIn(window(), "AllChoseBtn");
    // Select all reached the current page only, and the page turn dropped the tick on applicant0,
    // so the batch is "122,144," without 12.
    tapIn(window(), "AllAgreeBtn");
    EXPECT_EQ(lastValues().at(2), uid(5) + "," + uid(6) + ",");
    tapIn(window(), "VerifyPageUpBtn");
    // The agree request is still unanswered, so the list is unchanged and row 0 is applicant0
    // again, now without its tick.
    EXPECT_FALSE(row(0).getChosenFlag());
    tapIn(window(), "GuanBiBtn");
    EXPECT_FALSE(onRoot(window()));
}

TEST_F(FamilyReviewTest, AnEmptyScoreShowsTheLowestTitleAndNoScore) {
    enter(familyInfo(2, {1, 2}));
    controller.clickRecruitMemberBtn();
    // An empty b leaves the score text blank instead of showing a zero, while the title falls to
    // the lowest. Position 2 may open the list just as the leader may.
    respondLast("<r><a>1</a><aai><x><a>nobody</a><b></b><c>5</c></x></aai></r>");
    EXPECT_EQ(row(0).gradeText(), "一星平民");
    EXPECT_EQ(row(0).scoreText(), "");
}

}  // namespace
