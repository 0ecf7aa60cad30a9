/*
 * Tests the list of all families and the dialog that creates one, from a scripted web reply to
 * what the player sees. A helper builds the reply text, the fixture feeds it to the controller,
 * and the tests then tap, type and read the rows. Applications, withdrawals and creations go out
 * as web requests that a test answers itself, so it can look at the screen before and after the
 * reply. The creation tests build on the list tests, because the dialog is opened from the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/community/FamilyFixture.h"
#include "zado/socketdata/SendXmlHelper.h"

using zado::socketdata::SendXmlHelper;
using Strings = std::vector<std::string>;

namespace {

// A player in no family (or at `position`) with `count` listed families: ids 1 up, ranks 1 up,
// names "家族N", apply flags as given (then "0").
class FamilyListTest : public FamilyFixture {
protected:
    // Builds the service's reply. For example, listed(2, 0, {"1"}) gives family 1 with flag 1 and
    // family 2 with flag 0, as flags that run out count as 0. The flag "absent" leaves the i
    // element out altogether. A position other than 0 also adds the player's own family, with no
    // members.
    static std::string listed(int count, int position = 0, const Strings& flags = {}) {
        std::string rows;
        for (int index = 0; index < count; ++index) {
            const std::string n = std::to_string(index + 1);
            const std::string flag = static_cast<std::size_t>(index) < flags.size()
                                         ? "<i>" + flags[static_cast<std::size_t>(index)] + "</i>"
                                         : "<i>0</i>";
            rows += "<x><a>家族" + n + "</a><c>leader" + n + "</c><d>3</d><e>" + n + "</e><f>" + n +
                    "</f><g>N" + n + "</g><h>" + std::to_string(1000 - index) + "</h>" +
                    (flag == "<i>absent</i>" ? "" : flag) + "</x>";
        }
        return "<r><mp>" + std::to_string(position) + "</mp>" +
               (position == 0 ? std::string() : "<fi><a>家族1</a></fi><fami></fami>") + "<afi>" +
               rows + "</afi></r>";
    }
    // The reply is answered before the tab is shown, so the list has its data. It may be called
    // again in one test to replace the list.
    void openList(const std::string& reply) {
        enter(reply);
        controller.showAllFamily();
    }
    zado::ui::community::AllFamilyUI& tab() { return *screen->allFamilyUI(); }
    // The index is the place on the shown page, from 0, not the family's id: on the first page
    // row(1) is family 2.
    zado::ui::community::AllFamilyCellUI& row(int index) {
        return *tab().rows()[static_cast<std::size_t>(index)];
    }
    // Leaves out rows that are not visible, so a last page counts just the families it shows. The
    // name is the row's text 2.
    Strings shownNames() {
        Strings names;
        for (const auto& shown : tab().rows()) {
            if (shown->visible()) {
                names.push_back(shown->text(2).getValue());
            }
        }
        return names;
    }
    // A failed assertion leaves only this helper, not the test that called it.
    void tapIn(platform::DisplayObjectContainer& parent, std::string_view name) {
        ASSERT_TRUE(tapOn(*parent.getChildByName(name)));
    }
    // The tap comes first because it clears the earlier text; the key takes effect when the search
    // button is tapped.
    void search(const std::string& key) {
        ASSERT_TRUE(tapOn(field("familySearchText")));
        EXPECT_EQ(tab().search()->getUIText(), "");
        type("familySearchText", key);
        tapIn(tab(), "SearchBtnPic");
    }
};

TEST_F(FamilyListTest, SevenFamiliesMakeOnePageAndEightTwo) {
    // A page holds seven rows: 8 families make two pages, and an empty list still counts as page 1
    // of 1.
    const struct {
        int families;
        const char* page;
        std::size_t rows;
    } kCases[] = {{0, "1/1", 0}, {7, "1/1", 7}, {8, "1/2", 7}};
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.families);
        openList(listed(entry.families));
        EXPECT_TRUE(onScreen("allFamilyUI"));
        EXPECT_EQ(tab().pageText(), entry.page);
        EXPECT_EQ(shownNames().size(), entry.rows);
    }
    // Goes on from the last case, 8 families: the second page holds the one left over, and paging
    // down from there stays put.
    tapIn(tab(), "PageDownBtnPic");
    EXPECT_EQ(tab().pageText(), "2/2");
    EXPECT_EQ(shownNames(), (Strings{"家族8"}));
    tapIn(tab(), "PageDownBtnPic");
    EXPECT_EQ(tab().pageText(), "2/2");
    tapIn(tab(), "PageUpBtnPic");
    EXPECT_EQ(tab().pageText(), "1/2");
}

TEST_F(FamilyListTest, TheSearchNarrowsByNameAndTheFieldEmptiesOnEveryTap) {
    openList(listed(12));
    EXPECT_EQ(tab().search()->getUIText(), "请输入家族名称");
    EXPECT_EQ(shownNames().size(), 7u);
    search("家族1");
    // Of the twelve names, those of families 1, 10, 11 and 12 contain the key, and four rows fit
    // on one page.
    EXPECT_EQ(shownNames(), (Strings{"家族1", "家族10", "家族11", "家族12"}));
    EXPECT_EQ(tab().pageText(), "1/1");
    search("nothing");
    EXPECT_TRUE(shownNames().empty());
    EXPECT_EQ(tab().pageText(), "1/1");
    search("");
    EXPECT_EQ(tab().pageText(), "1/2");
    // The field keeps its text: the next showing of the tab searches with it again.
    search("家族2");
    controller.showMyFamily();
    controller.showAllFamily();
    EXPECT_EQ(shownNames(), (Strings{"家族2"}));
}

TEST_F(FamilyListTest, TheTopThreeRanksStandOutAndOthersArePlain) {
    openList(listed(8));
    for (int index = 0; index < 4; ++index) {
        const auto& rank = row(index).text(0).field();
        // Indexes 0 to 2 carry ranks 1 to 3; index 3, rank 4, is the first plain one.
        const bool special = index < 3;
        EXPECT_EQ(rank.defaultTextFormat().color, special ? 0xFFFF00u : 0xFFFFFFu) << index;
        EXPECT_EQ(rank.defaultTextFormat().bold, special) << index;
        EXPECT_EQ(rank.glow().has_value(), special) << index;
    }
    // The first row now shows rank 8 and must be plain, although rank 1 stood there a page
    // earlier.
    tapIn(tab(), "PageDownBtnPic");
    EXPECT_FALSE(row(0).text(0).field().glow().has_value());
}

TEST_F(FamilyListTest, ButtonsFollowTheApplyFlagAndAFamilyHidesThem) {
    openList(listed(3, 0, {"0", "", "1"}));
    EXPECT_TRUE(row(0).applyShown());
    EXPECT_FALSE(row(0).cancelShown());
    EXPECT_TRUE(row(1).cancelShown());
    EXPECT_TRUE(row(2).cancelShown());
    EXPECT_TRUE(onScreen("CreateFamilyBtnPic"));
    // The same flags with the player at position 4 in a family: membership overrides them, and the
    // create button goes too.
    openList(listed(3, 4, {"0", "", "1"}));
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(row(index).applyShown() || row(index).cancelShown()) << index;
    }
    EXPECT_FALSE(onScreen("CreateFamilyBtnPic"));
}

TEST_F(FamilyListTest, AnApplicationMarksItsRowOnTheServicesWord) {
    openList(listed(3));
    tapIn(row(1), "ApplyBtnPic");
    EXPECT_EQ(lastOperation(), "ApplyJoinFamily");
    // The third value is the id of the family in the tapped row: row 1 holds family 2.
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "2"}));
    // The tap alone changes nothing; the row waits for the reply.
    EXPECT_TRUE(row(1).applyShown());
    // The a element is the result, with 1 for success, and b is the id of the family whose row is
    // to be marked.
    respondLast("<r><a>1</a><b>2</b></r>");
    EXPECT_TRUE(row(1).cancelShown());
    EXPECT_EQ(row(1).getZadoFamilyEntity()->getApplyFlag(), "1");
    const struct {
        const char* code;
        const char* prompt;
    } kRefusals[] = {{"3", "您申请的家族不存在。"},
                     {"4", "您已经是家族成员。"},
                     {"5", "你的得分绝对值与失分绝对值总和不足50，不能申请。"},
                     {"", "申请失败！"}};
    for (const auto& entry : kRefusals) {
        tapIn(row(0), "ApplyBtnPic");
        respondLast(std::string("<r><a>") + entry.code + "</a><b>1</b></r>");
        EXPECT_EQ(prompt(), entry.prompt);
        EXPECT_TRUE(row(0).applyShown());
        // Taken off so that the next round reads its own prompt and not this one.
        closePrompt();
    }
}

TEST_F(FamilyListTest, AWithdrawalLeavesTheRowOnlyWhenTheServiceMadeIt) {
    openList(listed(2, 0, {"1", "1"}));
    tapIn(row(0), "CancelBtnPic");
    EXPECT_EQ(lastOperation(), "RevokeApply");
    EXPECT_EQ(lastValues().at(2), "1");
    EXPECT_TRUE(row(0).cancelShown());
    // A result of 0 is a refusal: the row keeps its cancel button and can be tried again, as the
    // next tap does.
    respondLast("<r><a>0</a></r>");
    EXPECT_EQ(prompt(), "撤销申请失败。");
    EXPECT_TRUE(row(0).cancelShown());
    closePrompt();
    tapIn(row(0), "CancelBtnPic");
    respondLast("<r><a>1</a></r>");
    EXPECT_TRUE(row(0).applyShown());
    EXPECT_EQ(row(0).getZadoFamilyEntity()->getApplyFlag(), "0");
    // The flag lives in the shared record: the tab shown again keeps it.
    controller.showMyFamily();
    controller.showAllFamily();
    EXPECT_TRUE(row(0).applyShown());
}

// Adds the creation dialog to the list tests. It is opened with the player in no family, since the
// create button is hidden otherwise.
class FamilyCreateTest : public FamilyListTest {
protected:
    void openCreate() {
        openList(listed(1));
        tapIn(tab(), "CreateFamilyBtnPic");
        ASSERT_TRUE(onScreen("createFamilyUI"));
    }
    void fill(const char* name, const char* nickname, const char* password1,
              const char* password2) {
        // Every field is set on each call, so nothing is left from an earlier case. The loop's own
        // field hides the method of that name, hence the call through this.
        for (const auto& [field, text] :
             {std::pair{"createFamilyName", name}, std::pair{"createFamilyNickname", nickname},
              std::pair{"createFamilyPassword1", password1},
              std::pair{"createFamilyPassword2", password2}}) {
            // Set as a paste would: the nickname's check is met only beyond its field's limit.
            this->field(field).setText(text);
        }
    }
    // The dialog must be open. The button is looked up inside it, so one of the same name
    // elsewhere is not taken.
    void confirm() {
        auto& dialog = static_cast<platform::DisplayObjectContainer&>(named("createFamilyUI"));
        ASSERT_TRUE(tapOn(*dialog.getChildByName("MsgQDBtnPic")));
    }
};

TEST_F(FamilyCreateTest, TheChecksRefuseInTheirOrder) {
    openCreate();
    // Taken before the first case: a refused form must not send a request, so the count has to be
    // the same at the end.
    const std::size_t sent = http.requestCount();
    const struct {
        const char* name;
        const char* nickname;
        const char* password1;
        const char* password2;
        const char* prompt;
    } kCases[] = {
        {"狼族", "WLX", "secret1", "secret1", "家族昵称最多2个字符"},
        {"a.b", "W", "secret1", "secret1", "家族名称中含有非法字符"},
        {"小gM", "W", "secret1", "secret1", "家族名称中含有非法字符"},
        {"", "_", "secret1", "secret1", "家族昵称中含有非法字符"},
        {"", "W", "secret1", "secret1", "家族名称或家族昵称不能为空"},
        {"狼族", "W", "", "secret1", "请填写家族密码"},
        {"狼族", "W", "secret1", "", "请填写确认密码"},
        {"狼族", "W", "abcde", "abcde", "您填写的密码过于简单,请不得少于6个字符"},
        {"狼族", "W", "secret1", "secret2", "您两次输入的密码不一致"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.prompt);
        fill(entry.name, entry.nickname, entry.password1, entry.password2);
        confirm();
        EXPECT_EQ(prompt(), entry.prompt);
        closePrompt();
    }
    EXPECT_EQ(http.requestCount(), sent);
    // The field takes no seventh character, and the check holds the same six.
    field("createFamilyName").setText("");
    type("createFamilyName", "一二三四五六七");
    EXPECT_EQ(field("createFamilyName").text(), "一二三四五六");
    // Setting the text gets past the limit that held for typing, so seven characters reach the
    // dialog's own check.
    field("createFamilyName").setText("一二三四五六七");
    confirm();
    EXPECT_EQ(prompt(), "家族名称最多6个字符");
    EXPECT_EQ(http.requestCount(), sent);
}

TEST_F(FamilyCreateTest, ACreationChargesAndReloadsAndTellsTheGameServerOnce) {
    std::vector<double> reported;
    controller.setMoneyReport([&reported](double money) { reported.push_back(money); });
    openCreate();
    // The outer spaces are there to be trimmed: the request carries the bare name and password,
    // and the name field shows the trimmed text.
    fill(" 狼族 ", "WL", "secret1", "secret1 ");
    confirm();
    EXPECT_EQ(lastOperation(), "CreateFamily");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "狼族", "WL", "secret1", "secret1"}));
    EXPECT_EQ(field("createFamilyName").text(), "狼族");
    const std::size_t sent = http.requestCount();
    // The first request is still unanswered, so a second confirm must not send another and charge
    // twice.
    confirm();
    EXPECT_EQ(http.requestCount(), sent);
    // The reply gives the new family's id, 9, and the player's money, 500.5, which goes both to
    // the report and into the user record.
    respondLast("<r><a>1</a><b>9</b><c>狼族</c><d>WL</d><e>500.5</e></r>");
    EXPECT_EQ(reported, (std::vector<double>{500.5}));
    EXPECT_EQ(user->getMoney(), 500.5);
    EXPECT_FALSE(onScreen("createFamilyUI"));
    // The last request is now the reload of the family information, sent without a further tap.
    EXPECT_EQ(lastOperation(), "GetMyFamilyInfo");
    EXPECT_EQ(socket->sent, (Strings{SendXmlHelper::buildJoinFamily("10001", "9", "狼族", "WL")}));
}

TEST_F(FamilyCreateTest, RefusedCreationsKeepTheDialogWithItsPromptOrNone) {
    openCreate();
    const struct {
        const char* code;
        const char* prompt;
    } kCases[] = {{"2", "您的金豆不足。"},           {"3", ""},
                  {"4", "此家族名称已经存在。"},     {"5", "此家族昵称已经存在。"},
                  {"6", "您的家族名称超过长度。"},   {"7", "您的家族昵称超过长度。"},
                  {"8", "您的家族名称有非法字符。"}, {"9", "您的家族昵称有非法字符。"},
                  {"10", "您已经加入了其他家族。"},  {"11", ""}};
    // Every round sends a new request, so a refusal must also end the wait that holds back a
    // second confirm.
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.code);
        fill("狼族", "WL", "secret1", "secret1");
        confirm();
        respondLast(std::string("<r><a>") + entry.code + "</a></r>");
        EXPECT_EQ(prompt(), entry.prompt);
        EXPECT_TRUE(onScreen("createFamilyUI"));
        closePrompt();
    }
    // The game server hears only of creations that succeeded.
    EXPECT_TRUE(socket->sent.empty());
}

}  // namespace
