/*
 * Checks the family screen from entry to closing: what each position sees and may do, how reply
 * codes turn into prompts, and which successes are passed on to the game server. Most tests follow
 * one path: enter the family with a reply, tap or type as the player would, read the last request,
 * answer it, then look at the prompt, the dialogs, the reload request and socket->sent.
 * FamilyCodesTest adds helpers that start an action by name, and runs one parameterised test over
 * a table of codes. Each reply must follow its request, since respondLast answers the latest one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/community/FamilyFixture.h"
#include "zado/socketdata/SendXmlHelper.h"

using zado::socketdata::SendXmlHelper;
using Strings = std::vector<std::string>;

namespace {

class FamilyUITest : public FamilyFixture {};

TEST_F(FamilyUITest, TheEntryAsksWithTheAccountAndTheReplyShowsTheFamily) {
    controller.initFamilyInfo(user, socket);
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/GetMyFamilyInfo.do");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123"}));
    // Sending the request shows nothing yet; the view appears only with the reply.
    EXPECT_FALSE(onScreen("myFamilyUI"));

    respondLast(familyInfo(1, {1, 2, 4}));
    EXPECT_EQ(controller.myPosition(), 1);
    EXPECT_TRUE(onScreen("myFamilyUI"));
    EXPECT_FALSE(onScreen("NoFamilyBGPic"));
    EXPECT_TRUE(onScreen("MyFamilyOnBtnPic"));
    EXPECT_TRUE(onScreen("FamilyListOffBtnPic"));
    EXPECT_FALSE(onScreen("MyFamilyOffBtnPic"));
    const auto& info = screen->myFamilyUI()->infoFields();
    const Strings shown = {info[0]->getValue(), info[1]->getValue(), info[2]->getValue(),
                           info[3]->getValue(), info[4]->getValue(), info[5]->getValue()};
    EXPECT_EQ(shown, (Strings{"狼族", "WL", "alice", "3", "1", "88"}));
    EXPECT_EQ(screen->myFamilyUI()->getModifyNotice(), "old notice");
    const auto& detail = *screen->myFamilyUI()->table()->detail();
    ASSERT_EQ(detail.numChildren(), 3u);
    const auto& row =
        static_cast<const zado::ui::community::FamilyMemberCellUI&>(*detail.getChildAt(1));
    // The second row starts 24 below the first. Its member is member10002 because uids count up
    // from 10001 by row.
    EXPECT_EQ(row.y(), 24);
    EXPECT_EQ(row.cellText(0), "member10002");
    EXPECT_EQ(row.cellText(1), "副族长");
    EXPECT_EQ(row.cellText(2), "一星探员");
}

TEST_F(FamilyUITest, NamesFromTheServiceShowAsPlainText) {
    // The reply is unescaped exactly once: "&amp;amp;" becomes "&amp;" and stays so. A second pass
    // would turn it into a bare "&", and treating the name as markup would lose the tags.
    enter(familyInfo(4, {4}, "&lt;b&gt;bold&lt;/b&gt; &amp;amp;"));
    const auto& row = static_cast<const zado::ui::community::FamilyMemberCellUI&>(
        *screen->myFamilyUI()->table()->detail()->getChildAt(0));
    EXPECT_EQ(row.cellText(0), "<b>bold</b> &amp;");
}

TEST_F(FamilyUITest, APlayerInNoFamilySeesTheCoverWhoseJoinButtonOpensTheList) {
    // Position 0 decides here: the cover appears even though the reply has an "fi" part.
    enter("<r><mp>0</mp><fi><a>x</a></fi><afi><x><a>狼族</a></x></afi></r>");
    EXPECT_TRUE(onScreen("NoFamilyBGPic"));
    ASSERT_TRUE(tapOn(named("NoFamilyJoinBtnPic")));
    EXPECT_FALSE(onScreen("myFamilyUI"));
    EXPECT_TRUE(onScreen("allFamilyUI"));
    EXPECT_TRUE(onScreen("FamilyListOnBtnPic"));
    // Still only the entry's request: switching to the list shows what the first reply brought in
    // "afi".
    EXPECT_EQ(http.requestCount(), 1u);
    ASSERT_TRUE(tapOn(named("MyFamilyOffBtnPic")));
    EXPECT_TRUE(onScreen("NoFamilyBGPic"));
}

TEST_F(FamilyUITest, RepliesWithoutPositionOrWithoutRoot) {
    // No "mp": the no-family view, even with "fi".
    enter("<r><fi><a>x</a></fi></r>");
    EXPECT_TRUE(onScreen("NoFamilyBGPic"));
    // A wrong root carries nothing: again the no-family view.
    controller.getMyFamilyInfo();
    respondLast("<root><mp>1</mp></root>");
    EXPECT_TRUE(onScreen("NoFamilyBGPic"));
    // No root at all: nothing changes on the screen.
    screen->removeAllUI();
    // The views were taken off just before, so anything this reply drew would show up in the check
    // that follows.
    controller.getMyFamilyInfo();
    respondLast("");
    EXPECT_FALSE(onScreen("myFamilyUI"));
    // A position without the family cannot be shown: both tabs stay hidden.
    controller.getMyFamilyInfo();
    respondLast("<r><mp>2</mp></r>");
    EXPECT_FALSE(onScreen("myFamilyUI"));
    EXPECT_FALSE(onScreen("allFamilyUI"));
}

TEST_F(FamilyUITest, ThePopUpOffersByOwnAndMemberPosition) {
    // memberRow is an index, not a position: row 1 is a member at position 2, row 2 one at 3, row
    // 3 one at 4. Positions 1 and 2 may act on members ranked strictly below them, so own 2 gets
    // nothing on row 0 (the leader) or row 4 (an equal). Position 2 is as high as promotion goes
    // and 4 as low as demotion goes, which is why one of the two buttons is off there.
    const struct {
        int own;
        int memberRow;  // members at positions 1, 2, 3, 4, 2
        bool background;
        bool promote;
        bool demote;
        bool fire;
    } kCases[] = {
        {1, 1, true, false, true, true},    {1, 2, true, true, true, true},
        {1, 3, true, true, false, true},    {2, 2, true, true, true, true},
        {2, 3, true, true, false, true},    {2, 0, false, false, false, false},
        {2, 4, false, false, false, false}, {1, 0, false, false, false, false},
        {3, 3, false, false, false, false}, {4, 2, false, false, false, false},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE("own " + std::to_string(entry.own) + " row " +
                     std::to_string(entry.memberRow));
        controller.initFamilyInfo(user, socket);
        respondLast(familyInfo(entry.own, {1, 2, 3, 4, 2}));
        ASSERT_TRUE(tapRow(entry.memberRow));
        // The pop-up goes on the root even when it has nothing to offer; then its background and
        // buttons are absent.
        EXPECT_TRUE(onRoot(*screen->memberOption()));
        EXPECT_EQ(onScreen("MemberBtnBGPic"), entry.background);
        EXPECT_EQ(onScreen("PromotionBtn"), entry.promote);
        // An off picture stands in for a button that is not available, but only when the
        // background is shown. With no background, neither of the two appears.
        EXPECT_EQ(onScreen("PromotionOffBtnPic"), entry.background && !entry.promote);
        EXPECT_EQ(onScreen("DemotionBtn"), entry.demote);
        EXPECT_EQ(onScreen("DemotionOffBtnPic"), entry.background && !entry.demote);
        EXPECT_EQ(onScreen("FireBtn"), entry.fire);
        EXPECT_EQ(screen->getMemberOptionUid(), std::to_string(10001 + entry.memberRow));
        // Taken down so that the next case cannot pass on the pop-up left by this one.
        screen->removeFamilyMemberOptionUI();
    }
}

TEST_F(FamilyUITest, ThePopUpOpensBesideTheTouchAndStaysInsideTheScreen) {
    enter(familyInfo(1, {1, 4}));
    const double width = zado::ui::community::FamilyMemberOptionUI::kWidth;
    const double height = zado::ui::community::FamilyMemberOptionUI::kHeight;
    // Turns screen coordinates into stage coordinates: both axes are scaled and y is also shifted
    // by kTop. The expected left and top stay in screen coordinates.
    const auto toStage = [](double x, double y) {
        return platform::Point{x * Screen::kScale, Screen::kTop + y * Screen::kScale};
    };
    // Each pair straddles a limit by half a unit. At x = 383.5 the pop-up starts at 388.5 and ends
    // at 461.5, just inside 462; at 384.5 it flips to 384.5 - 5 - 73 = 306.5. At y = 214.5 it ends
    // at 304.5, inside 305; at 215.5 it flips to 125.5. The gap of 5 applies sideways only.
    const struct {
        double x, y, left, top;
    } kCases[] = {
        {200, 120, 205, 120},
        // From x = 462 - 5 - 73 = 384 on, it opens to the left; from y = 305 - 90 = 215, above.
        {383.5, 120, 388.5, 120},
        {384.5, 120, 384.5 - 5 - width, 120},
        {200, 214.5, 205, 214.5},
        {200, 215.5, 205, 215.5 - height},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(std::to_string(entry.x) + "," + std::to_string(entry.y));
        // The row is moved under the point, so that the tap there reaches it.
        auto& row = *screen->myFamilyUI()->table()->detail()->getChildAt(1);
        // Without this the previous case's pop-up would still satisfy the onRoot check below.
        screen->removeFamilyMemberOptionUI();
        const platform::Point point = toStage(entry.x, entry.y);
        // A position is relative to the parent, so the point is converted into the parent's
        // coordinates. Taking 10 off both axes puts the touch inside the row rather than on its
        // corner.
        const platform::Point rowPoint = row.parent()->globalToLocal(point);
        row.setPosition(rowPoint.x - 10, rowPoint.y - 10);
        tap(point.x, point.y);
        ASSERT_TRUE(onRoot(*screen->memberOption()));
        // Scaling to the stage and back can leave rounding errors, so the comparison allows a
        // small tolerance.
        EXPECT_NEAR(screen->memberOption()->x(), entry.left, 1e-6);
        EXPECT_NEAR(screen->memberOption()->y(), entry.top, 1e-6);
    }
}

TEST_F(FamilyUITest, FireSendsAtOnceReloadsAndTellsTheGameServer) {
    enter(familyInfo(1, {1, 4}));
    ASSERT_TRUE(tapRow(1));
    ASSERT_TRUE(tapOn(named("FireBtn")));
    // Firing asks for no confirmation: the tap closes the pop-up and sends the request.
    EXPECT_FALSE(onRoot(*screen->memberOption()));
    EXPECT_EQ(lastOperation(), "FireMemeber");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "10002"}));
    // The game server hears of the firing only once the service has confirmed it.
    EXPECT_TRUE(socket->sent.empty());
    respondLast("<r><a>1</a><b>10002</b></r>");
    EXPECT_EQ(lastOperation(), "GetMyFamilyInfo");
    EXPECT_EQ(socket->sent, (Strings{SendXmlHelper::buildLeaveFamily("10002")}));
    EXPECT_EQ(prompt(), "");
}

// The second member is at position 3, the one rank from which both promotion and demotion are
// offered.
TEST_F(FamilyUITest, PromoteAndDemoteSendTheMemberAndReloadOnSuccess) {
    for (const char* button : {"PromotionBtn", "DemotionBtn"}) {
        SCOPED_TRACE(button);
        controller.initFamilyInfo(user, socket);
        respondLast(familyInfo(1, {1, 3}));
        ASSERT_TRUE(tapRow(1));
        ASSERT_TRUE(tapOn(named(button)));
        EXPECT_EQ(lastOperation(),
                  button == std::string("PromotionBtn") ? "MemeberPromotion" : "MemeberDemotion");
        // The first two values are the account's, so the member's uid is at index 2.
        EXPECT_EQ(lastValues().at(2), "10002");
        respondLast("<r><a>1</a></r>");
        EXPECT_EQ(lastOperation(), "GetMyFamilyInfo");
    }
    EXPECT_TRUE(socket->sent.empty());
}

// Each action's codes, with the prompt shown and whether its dialog stays open.
struct CodeCase {
    const char* action;
    // Goes into the reply as text and is not read as a number: "01" gets the failure prompt for
    // promote, where "1" would succeed. The empty string is a case of its own too.
    const char* code;
    const char* prompt;
    // Checked only for actions to which dialogOf gives a dialog. For promote, demote, fire and
    // notice it has no effect.
    bool dialogOpen;
};

// Being a FamilyUITest as well as a parameter interface, the fixture serves both TEST_F and
// TEST_P. GetParam may be called only from the TEST_P test, since the others have no parameter.
class FamilyCodesTest : public FamilyUITest, public ::testing::WithParamInterface<CodeCase> {
protected:
    // Starts the action as the player would, with inputs that pass the local checks.
    void start(const std::string& action) {
        // Row 1 is the target, so the family entered beforehand needs a second member whom the
        // player may act on.
        if (action == "promote" || action == "demote" || action == "fire") {
            ASSERT_TRUE(tapRow(1));
            ASSERT_TRUE(tapOn(named(action == "promote"  ? "PromotionBtn"
                                    : action == "demote" ? "DemotionBtn"
                                                         : "FireBtn")));
        } else if (action == "notice") {
            // The save button is on the screen only after the text has changed, so something has
            // to be typed first. Typing adds to the notice already there.
            type("familyNoticeText", " new");
            ASSERT_TRUE(tapOn(named("ConfirmSmallBtn")));
        } else if (action == "password") {
            // The leader's tools open only for position 1, so these three actions need a family
            // entered as leader.
            openLeaderTool("ModifyPasswordBtn");
            type("oldFamilyPassword", "oldpass");
            type("newFamilyPassword1", "newpass");
            type("newFamilyPassword2", "newpass");
            confirm("modifyFamilyPasswordUI");
        } else if (action == "assign") {
            openLeaderTool("FamilyAssignBtn");
            type("assignToName", "bob");
            type("assignFamilyPassword", "secret");
            confirm("assignFamilyUI");
        } else if (action == "dismiss") {
            openLeaderTool("FamilyDismissBtn");
            type("dismissWord", "quit");
            type("dismissFamilyPassword", "secret");
            confirm("dismissFamilyUI");
        } else if (action == "quit") {
            ASSERT_TRUE(tapOn(named("QuitFamilyBtn")));
            type("quitWord", "quit");
            confirm("quitFamilyUI");
        }
    }
    // Expects the leader's menu to be closed, since another click on its button closes an open
    // one. Tapping the entry closes the menu again, so calls can follow one another.
    void openLeaderTool(const char* entry) {
        ASSERT_TRUE(tapOn(named("LeaderWayBtn")));
        ASSERT_TRUE(tapOn(named(entry)));
    }
    // The four dialogs use the same name for their confirm button, so it is looked up inside the
    // given dialog and not on the whole screen.
    void confirm(std::string_view dialog) {
        auto& view = static_cast<platform::DisplayObjectContainer&>(named(dialog));
        ASSERT_TRUE(tapOn(*view.getChildByName("MsgQDBtnPic")));
    }
    static const char* dialogOf(const std::string& action) {
        if (action == "password") {
            return "modifyFamilyPasswordUI";
        }
        if (action == "assign") {
            return "assignFamilyUI";
        }
        if (action == "dismiss") {
            return "dismissFamilyUI";
        }
        // The null result means the action has no dialog, and the caller then skips the check on
        // whether it stays open.
        return action == "quit" ? "quitFamilyUI" : nullptr;
    }
};

TEST_P(FamilyCodesTest, TheCodeShowsItsPromptAndClosesOnlyWhereTheTableSays) {
    const CodeCase& entry = GetParam();
    const std::string action = entry.action;
    // The leader, except for quitting, which only a member can.
    enter(familyInfo(action == "quit" ? 2 : 1, {1, 3}));
    start(action);
    const std::size_t sent = http.requestCount();
    // One request from entering and one from the action. The helper's own ASSERT_ returns only
    // from start, so this stops the test before a reply meant for the action goes to the family
    // request.
    ASSERT_GE(sent, 2u);
    // The same reply serves all actions; f gives dismiss and quit the uid they need when the code
    // is 1.
    respondLast(std::string("<r><a>") + entry.code + "</a><f>10002</f></r>");
    EXPECT_EQ(prompt(), entry.prompt);
    if (const char* dialog = dialogOf(action)) {
        EXPECT_EQ(onScreen(dialog), entry.dialogOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FamilyCodesTest,
    ::testing::Values(
        CodeCase{"promote", "2", "您的权限不足。", false},
        CodeCase{"promote", "3", "要升职的人已经是副族长，不能再提升了。", false},
        CodeCase{"promote", "4", "不能给自己升职。", false},
        CodeCase{"promote", "5", "此人不属于本家族。", false},
        CodeCase{"promote", "6", "无法对权限大于或等于自己的成员进行操作。", false},
        CodeCase{"promote", "01", "升职失败。", false},
        CodeCase{"demote", "3", "要降职的人已经是成员，不能再降职了。", false},
        CodeCase{"demote", "4", "不能给自己降职。", false},
        CodeCase{"demote", "9", "降职失败。", false}, CodeCase{"fire", "3", "开除失败。", false},
        CodeCase{"fire", "4", "不能将自己开除。", false},
        CodeCase{"fire", "6", "无法对权限大于或等于自己的成员进行操作。", false},
        CodeCase{"notice", "1", "修改公告成功！", false},
        CodeCase{"notice", "2", "您的权限不足。", false},
        CodeCase{"notice", "3", "修改公告失败！", false},
        CodeCase{"password", "1", "密码修改成功，请牢记您的密码。", false},
        CodeCase{"password", "2", "您的权限不足。      ", false},
        CodeCase{"password", "3", "您的原始密码错误。", true},
        CodeCase{"password", "4", "您填写的密码过于简单,请不得少于6个字符。", true},
        CodeCase{"password", "5", "您两次输入的密码不一致。", true},
        CodeCase{"password", "6", "修改密码失败。", true}, CodeCase{"assign", "1", "", false},
        CodeCase{"assign", "2", "您的权限不足。", false},
        CodeCase{"assign", "3", "您要转让的人不存在。", true},
        CodeCase{"assign", "4", "您要转让的人不是本家族的人。", true},
        CodeCase{"assign", "5", "不能转让给自己。", true},
        CodeCase{"assign", "6", "密码错误！", true}, CodeCase{"assign", "", "转让失败！", true},
        CodeCase{"dismiss", "1", "", false}, CodeCase{"dismiss", "2", "您的权限不足。", true},
        CodeCase{"dismiss", "3", "密码错误！", true},
        CodeCase{"dismiss", "4", "解散家族失败。", true}, CodeCase{"quit", "1", "", false},
        CodeCase{"quit", "2", "请先撤销您的族长身份再退出。", false},
        CodeCase{"quit", "x", "退出家族失败。", false}),
    [](const ::testing::TestParamInfo<CodeCase>& info) {
        // The names have to be unique and made of letters, digits and underscores, so an empty
        // code is written out: "assign_empty" next to "promote_01".
        return std::string(info.param.action) + "_" +
               (info.param.code[0] == '\0' ? "empty" : info.param.code);
    });

TEST_F(FamilyCodesTest, SuccessesReloadAndTheLeavingOnesTellTheGameServerTheReplyUid) {
    const struct {
        const char* action;
        bool tellsGameServer;
    } kCases[] = {{"promote", false}, {"demote", false}, {"fire", true},
                  {"assign", false},  {"dismiss", true}, {"password", false}};
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.action);
        // Messages from the previous action would otherwise be compared with this one's.
        socket->sent.clear();
        controller.initFamilyInfo(user, socket);
        respondLast(familyInfo(1, {1, 3}));
        start(entry.action);
        // b and f differ on purpose, and neither is the tapped member's 10002. The message
        // therefore shows which field was used: b for fire, f for dismiss.
        respondLast("<r><a>1</a><b>b-uid</b><f>f-uid</f></r>");
        closePrompt();
        // A new password changes nothing the view shows, so its own request remains the last one.
        const bool reloads = std::string(entry.action) != "password";
        EXPECT_EQ(lastOperation() == "GetMyFamilyInfo", reloads);
        Strings expected;
        if (entry.tellsGameServer) {
            expected.push_back(SendXmlHelper::buildLeaveFamily(
                std::string(entry.action) == "fire" ? "b-uid" : "f-uid"));
        }
        EXPECT_EQ(socket->sent, expected);
    }
}

TEST_F(FamilyCodesTest, SavingTheNoticeSendsTheTrimmedTextAndKeepsItForCancel) {
    enter(familyInfo(2, {1, 2}));
    EXPECT_TRUE(onScreen("ConfirmOffBtnPic"));
    EXPECT_FALSE(onScreen("ConfirmSmallBtn"));
    // The field already holds "old notice" and typing adds to it. The ideographic space at the end
    // is trimmed while the two spaces in the middle stay; "]]>" would end an XML CDATA section, so
    // it has to come through whole.
    type("familyNoticeText", "  fresh ]]> notice\u3000");
    EXPECT_TRUE(onScreen("ConfirmSmallBtn"));
    ASSERT_TRUE(tapOn(named("ConfirmSmallBtn")));
    EXPECT_EQ(lastOperation(), "ModifyNotice");
    EXPECT_EQ(lastValues().at(2), "old notice  fresh ]]> notice");
    respondLast("<r><a>1</a></r>");
    EXPECT_EQ(prompt(), "修改公告成功！");
    closePrompt();
    type("familyNoticeText", "typed");
    ASSERT_TRUE(tapOn(named("CancelSmallBtn")));
    // Cancel goes back to the text saved last, not to the one the view was opened with, so a
    // successful save must replace the kept text.
    EXPECT_EQ(screen->getModifyNotice(), "old notice  fresh ]]> notice");
    EXPECT_TRUE(onScreen("CancelOffBtnPic"));
}

TEST_F(FamilyCodesTest, ElitesAndMembersReadTheNoticeWithoutItsButtons) {
    for (int position : {3, 4}) {
        controller.initFamilyInfo(user, socket);
        respondLast(familyInfo(position, {1, position}));
        for (const char* button :
             {"ConfirmSmallBtn", "ConfirmOffBtnPic", "CancelSmallBtn", "CancelOffBtnPic"}) {
            EXPECT_FALSE(onScreen(button)) << position << button;
        }
        // A Dynamic field shows text but takes no typing, so hiding the buttons is not the only
        // thing that keeps the notice unchanged.
        EXPECT_EQ(field("familyNoticeText").type(), platform::TextField::Type::Dynamic);
    }
}

TEST_F(FamilyCodesTest, LocalChecksRefuseInOrderAndSendNothing) {
    enter(familyInfo(1, {1, 3}));
    const std::size_t before = http.requestCount();
    // Each case passes the checks before the one it names. For the password these are old, new,
    // repeated, length, then equality. " abcde " has 7 characters but 5 after trimming, so it is
    // too short; "abcdef" has exactly 6 and gets as far as the comparison. For dismissing, the
    // word comes before the password, and a password of blanks counts as empty.
    const struct {
        const char* tool;
        const char* dialog;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* prompt;
    } kCases[] = {
        {"ModifyPasswordBtn", "modifyFamilyPasswordUI", {}, "请填写原始密码。"},
        {"ModifyPasswordBtn",
         "modifyFamilyPasswordUI",
         {{"oldFamilyPassword", "o"}},
         "请填写新密码。"},
        {"ModifyPasswordBtn",
         "modifyFamilyPasswordUI",
         {{"oldFamilyPassword", "o"}, {"newFamilyPassword1", "abcdef"}},
         "请填写确认新密码。"},
        {"ModifyPasswordBtn",
         "modifyFamilyPasswordUI",
         {{"oldFamilyPassword", "o"},
          {"newFamilyPassword1", " abcde "},
          {"newFamilyPassword2", "abcde"}},
         "您填写的密码过于简单,请不得少于6个字符。"},
        {"ModifyPasswordBtn",
         "modifyFamilyPasswordUI",
         {{"oldFamilyPassword", "o"},
          {"newFamilyPassword1", "abcdef"},
          {"newFamilyPassword2", "abcdeg"}},
         "您两次输入的密码不一致。"},
        {"FamilyAssignBtn", "assignFamilyUI", {{"assignFamilyPassword", "p"}}, "用户名不能为空"},
        {"FamilyAssignBtn", "assignFamilyUI", {{"assignToName", "bob"}}, "请输入家族密码。"},
        {"FamilyDismissBtn",
         "dismissFamilyUI",
         {{"dismissWord", "QUIT"}, {"dismissFamilyPassword", "p"}},
         "输入错误！"},
        {"FamilyDismissBtn",
         "dismissFamilyUI",
         {{"dismissWord", "Quit"}, {"dismissFamilyPassword", "   "}},
         "请输入家族密码。"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.prompt);
        openLeaderTool(entry.tool);
        for (const auto& [name, text] : entry.typed) {
            type(name, text);
        }
        confirm(entry.dialog);
        EXPECT_EQ(prompt(), entry.prompt);
        EXPECT_TRUE(onScreen(entry.dialog));
        EXPECT_EQ(http.requestCount(), before);
        closePrompt();
        // The dialog has to go before the next case opens its own, and its fields come back empty:
        // the fourth case types a short password where the third typed "abcdef", and still gets
        // the prompt for a short one.
        screen->closeDialog(
            entry.tool == std::string("ModifyPasswordBtn") ? Screen::Dialog::ModifyPassword
            : entry.tool == std::string("FamilyAssignBtn") ? Screen::Dialog::Assign
                                                           : Screen::Dialog::Dismiss);
    }
}

TEST_F(FamilyCodesTest, TwentyCharacterPasswordsPassAndTheFieldTakesNoMore) {
    enter(familyInfo(1, {1, 3}));
    openLeaderTool("ModifyPasswordBtn");
    type("oldFamilyPassword", "old");
    // 23 characters are typed and the field keeps the first 20, dropping "UVW". That makes it
    // equal to the second field, so the check for equal passwords passes.
    type("newFamilyPassword1", "abcdefghijklmnopqrstUVW");
    type("newFamilyPassword2", "abcdefghijklmnopqrst");
    EXPECT_EQ(field("newFamilyPassword1").text(), "abcdefghijklmnopqrst");
    EXPECT_TRUE(field("newFamilyPassword1").displayAsPassword());
    confirm("modifyFamilyPasswordUI");
    EXPECT_EQ(lastOperation(), "ModifyFamilyPassword");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "old", "abcdefghijklmnopqrst",
                                     "abcdefghijklmnopqrst"}));
}

TEST_F(FamilyCodesTest, TheTransferSendsTheNameAndPasswordAsTyped) {
    enter(familyInfo(1, {1, 3}));
    openLeaderTool("FamilyAssignBtn");
    // Unlike the new password and the quit word, these values are not trimmed: a name of two
    // blanks passes the local check, and the spaces around the password are sent too.
    type("assignToName", "  ");
    type("assignFamilyPassword", " pw ");
    confirm("assignFamilyUI");
    EXPECT_EQ(lastOperation(), "AssignFamily");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "  ", " pw "}));
}

TEST_F(FamilyCodesTest, AConfirmInFlightDoesNothingUntilItsReplyOrFailure) {
    enter(familyInfo(1, {1, 3}));
    openLeaderTool("FamilyDismissBtn");
    type("dismissWord", "quit");
    type("dismissFamilyPassword", "secret");
    confirm("dismissFamilyUI");
    const std::size_t sent = http.requestCount();
    confirm("dismissFamilyUI");
    // The second confirm is ignored while the first request is open, which keeps one dismissal
    // from being sent twice.
    EXPECT_EQ(http.requestCount(), sent);
    // A failed request gives no prompt here and leaves the dialog open, but it must free the
    // confirm again, or the player could never retry.
    http.fail(sent - 1);
    EXPECT_EQ(prompt(), "");
    EXPECT_TRUE(onScreen("dismissFamilyUI"));
    confirm("dismissFamilyUI");
    EXPECT_EQ(http.requestCount(), sent + 1);
    EXPECT_EQ(lastOperation(), "DismissFamily");
    respondLast("<r><a>2</a></r>");
    EXPECT_EQ(prompt(), "您的权限不足。");
    closePrompt();
    confirm("dismissFamilyUI");
    // A refusing reply frees the confirm in the same way: one request more after the failure, and
    // another after code 2.
    EXPECT_EQ(http.requestCount(), sent + 2);
}

TEST_F(FamilyCodesTest, ALateReplyStillShowsItsPromptAfterTheDialogWasCancelled) {
    enter(familyInfo(1, {1, 3}));
    start("password");
    auto& dialog = static_cast<platform::DisplayObjectContainer&>(named("modifyFamilyPasswordUI"));
    // Cancelling closes the dialog but does not withdraw the request, so its reply has to be
    // handled with no dialog on the screen.
    ASSERT_TRUE(tapOn(*dialog.getChildByName("MsgCancelBtnPic")));
    EXPECT_FALSE(onScreen("modifyFamilyPasswordUI"));
    respondLast("<r><a>3</a></r>");
    EXPECT_EQ(prompt(), "您的原始密码错误。");
}

TEST_F(FamilyCodesTest, LeaderToolsAreTheLeadersAndTheLeaderCannotQuit) {
    enter(familyInfo(2, {1, 2}));
    ASSERT_TRUE(tapOn(named("LeaderWayBtn")));
    EXPECT_EQ(prompt(), "只有族长才可以使用此功能！");
    // The menu object exists even while closed; being on the root is what makes it open.
    EXPECT_FALSE(onRoot(*screen->leaderWay()));

    closePrompt();
    controller.getMyFamilyInfo();
    respondLast(familyInfo(1, {1, 2}));
    ASSERT_TRUE(tapOn(named("LeaderWayBtn")));
    EXPECT_TRUE(onRoot(*screen->leaderWay()));
    // The menu of 148 by 170 is centred on a screen of 480 by 320, which puts it at 166, 75.
    EXPECT_EQ(screen->leaderWay()->x(), (480 - 148) / 2.0);
    EXPECT_EQ(screen->leaderWay()->y(), (320 - 170) / 2.0);
    // A click while the menu is open closes it.
    controller.clickLeaderWayBtn();
    EXPECT_FALSE(onRoot(*screen->leaderWay()));

    ASSERT_TRUE(tapOn(named("QuitFamilyBtn")));
    EXPECT_EQ(prompt(), "请先撤销您的族长身份再退出。");
    EXPECT_FALSE(onScreen("quitFamilyUI"));
    closePrompt();

    // An entry closes the menu and opens its view: the rights overview on the leader's picture.
    ASSERT_TRUE(tapOn(named("LeaderWayBtn")));
    ASSERT_TRUE(tapOn(named("AuthorityBtn")));
    EXPECT_FALSE(onRoot(*screen->leaderWay()));
    EXPECT_TRUE(onScreen("ZuZhangAuthorityListPic"));
    ASSERT_TRUE(tapOn(named("ChengYuanBtn")));
    // The members' button has no picture among these three, so the leader's one must go without
    // another taking its place.
    for (const char* picture :
         {"ZuZhangAuthorityListPic", "FuZuZhangAuthorityListPic", "JingYingAuthorityListPic"}) {
        EXPECT_FALSE(onScreen(picture)) << picture;
    }
    ASSERT_TRUE(tapOn(named("FuZuZhangBtn")));
    EXPECT_TRUE(onScreen("FuZuZhangAuthorityListPic"));
}

TEST_F(FamilyCodesTest, TheQuitWordIsTrimmedAndOnlyQuitOrCapitalisedQuitPasses) {
    enter(familyInfo(4, {1, 4}));
    ASSERT_TRUE(tapOn(named("QuitFamilyBtn")));
    type("quitWord", "QUIT");
    confirm("quitFamilyUI");
    EXPECT_EQ(prompt(), "输入错误！");
    EXPECT_TRUE(onScreen("quitFamilyUI"));
    // Only the entry's request was sent, so the wrong word never left the client.
    EXPECT_EQ(http.requestCount(), 1u);
    closePrompt();
    for (const char* word : {" quit\u3000", "Quit"}) {
        SCOPED_TRACE(word);
        // In the first round the dialog is still open from the refused word. In the second it has
        // been closed by the confirm, so it must be opened again.
        if (!onScreen("quitFamilyUI")) {
            ASSERT_TRUE(tapOn(named("QuitFamilyBtn")));
        }
        // Typing adds to what is there, so the leftover "QUIT" would spoil the next word.
        field("quitWord").setText("");
        type("quitWord", word);
        confirm("quitFamilyUI");
        // Quitting closes its dialog on sending, before any reply, whereas the dismiss dialog
        // stays until the service accepts.
        EXPECT_FALSE(onScreen("quitFamilyUI"));
        EXPECT_EQ(lastOperation(), "QuitFamily");
        EXPECT_EQ(lastValues(), (Strings{"alice", "alice123"}));
        respondLast("<r><a>1</a><f>10002</f></r>");
        // The successful quit asked for the family again. Answering that request puts the view
        // back, so that the next round finds the quit button.
        respondLast(familyInfo(4, {1, 4}));
    }
    // One leave message for each accepted word.
    EXPECT_EQ(socket->sent.size(), 2u);
}

TEST_F(FamilyCodesTest, ClosingHidesTheTabsAndLeavesTheScreenAndReopeningAsksAgain) {
    auto lobby = std::make_shared<platform::Sprite>();
    stage.addChild(lobby);
    // The view gets a parent of its own, so that a null parent after closing proves it was taken
    // out.
    lobby->addChild(screen->view());
    enter(familyInfo(1, {1, 2}));
    ASSERT_TRUE(tapOn(named("LeaderWayBtn")));
    screen->view()->dispatchEvent(Screen::Events::kClose);
    EXPECT_EQ(screen->view()->parent(), nullptr);
    EXPECT_FALSE(screen->myFamilyUI()->visible());
    EXPECT_FALSE(onRoot(*screen->leaderWay()));
    controller.initFamilyInfo(user, socket);
    EXPECT_EQ(lastOperation(), "GetMyFamilyInfo");
    // The old family is dropped when the screen is reopened, so nothing can act on outdated data
    // before the new reply comes.
    EXPECT_FALSE(controller.myFamilyEntity());
}

}  // namespace
