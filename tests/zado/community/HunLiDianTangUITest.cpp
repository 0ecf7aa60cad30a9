/*
 * Checks the hall's controller against a recording view, a recording message feedback and a
 * scripted HTTP client. Two kinds of request go out, one for a page of the list and one for a
 * blessing. An arrow or a tab is ignored while a page is open, and an arrow or a second confirm
 * while a blessing is, but the entry goes through regardless. A reply updates the view, and an
 * accepted blessing may also change the user's balance and report it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/http/ScriptedHttpClient.h"
#include "zado/community/HunLiDianTangUI.h"
#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/web/WebReply.h"
#include "zado/web/WebRequestPoster.h"

using zado::community::HunLiDianTangUI;
using Events = zado::ui::community::HunLiDianTangScreen::Events;
using Strings = std::vector<std::string>;

namespace {

// The hall's view as a record of what the controller asked of it, with what a player left in
// its dialog.
class RecordingHunLiDianTangScreen : public zado::ui::community::HunLiDianTangScreen {
public:
    std::shared_ptr<platform::DisplayObject> view() override { return view_; }
    void close() override { closed = true; }
    void initHunLiDianTangPane() override {
        ++resets;
        pageText = "1/1";
        ids.clear();
        tabs = "zhufu";
    }
    void setHunLiDianTangInfoCellInfo(const std::string& cdn, const Rows& rows) override {
        cdnUrl = cdn;
        ids.clear();
        for (const auto& row : rows) {
            ids.push_back(row.id);
        }
    }
    void updateQingLvZhuFuById(const std::string& qlid, const std::string& count) override {
        updates.push_back(qlid + "=" + count);
    }
    void setHunYinDianTangPageCountText(const std::string& text) override { pageText = text; }
    void showHunLiDianTangZhuFuPHSelBtn() override { tabs = "zhufu"; }
    void showHunLiDianTangZhuFuPHBtn() override {}
    void showHunLiDianTangShiJianPHSelBtn() override { tabs = "shijian"; }
    void showHunLiDianTangShiJianPHBtn() override {}
    std::string getSelId() const override { return selId; }
    std::string getSendZhuFuCount() const override { return count; }
    void setMessage(std::string_view text) override { messages.emplace_back(text); }

    void raise(const std::string& event) { view_->dispatchEvent(event); }

    bool closed = false;
    int resets = 0;
    std::string pageText;
    Strings ids;
    std::string cdnUrl;
    Strings updates;
    std::string tabs;
    // Starts with no couple chosen and a count of 0, so a confirm without bless() would send
    // nothing.
    std::string selId = "-1";
    std::string count = "0";
    Strings messages;

private:
    std::shared_ptr<platform::Sprite> view_ = std::make_shared<platform::Sprite>();
};

class RecordingFeedback : public zado::roles::ShellFeedback {
public:
    void setMessage(const std::string& text) override { prompts.push_back(text); }
    void setSysMessage(const std::string& text) override { sysMessage = text; }
    void removeSysMessage() override { sysMessage.clear(); }

    Strings prompts;
    std::string sysMessage;
};

class HunLiDianTangUITest : public ::testing::Test {
protected:
    HunLiDianTangUITest() {
        // Both values hold characters with a meaning in XML, so a request is correct only if name
        // and password come back from its body exactly as set here.
        user->setUsername("alice]]>");
        user->setPwd("<pw&>");
        user->setUrl("http://service");
        user->setCDNUrl("http://cdn");
        user->setMoney(500);
        controller->setMoneyReport([this](double money) { reported.push_back(money); });
    }

    std::size_t requests() const { return http.requestCount(); }
    const platform::ScriptedHttpClient::Request& last() const {
        return http.request(http.requestCount() - 1);
    }
    void respond(const std::string& body) { http.respond(http.requestCount() - 1, body); }
    // The fields of the last request's group, in order, as name=value, CDATA pieces joined.
    Strings lastFields() const {
        // The request body is read with the same parser as the replies. The end sequence of a
        // CDATA section cannot stand inside one, so a name that contains it can be spread over
        // several pieces. In a list request the page is at index 2 and the sort type at index 3.
        const zado::web::WebReply body(last().body);
        Strings fields;
        for (const auto& group : body.root().children()) {
            for (const auto& field : group.children()) {
                std::string value;
                for (const auto& piece : field.children()) {
                    value += piece.text();
                }
                fields.push_back(std::string(field.name()) + "=" + value);
            }
        }
        return fields;
    }
    // The ids carry the page: row 3 of page 2 is 2 * 10 + 3 = 23.
    static std::string listReply(int cpage, int pageCount, int rows) {
        std::string text = "<root><g><pageCount>" + std::to_string(pageCount) +
                           "</pageCount><cpage>" + std::to_string(cpage) + "</cpage>";
        for (int row = 1; row <= rows; ++row) {
            text += "<d><id>" + std::to_string(cpage * 10 + row) + "</id></d>";
        }
        return text + "</g></root>";
    }
    // Enters and answers page 1 of three.
    void enter() {
        controller->initHunLiDianTang(user);
        respond(listReply(1, 3, 4));
    }
    void bless(const std::string& qlid, const std::string& count) {
        screen->selId = qlid;
        screen->count = count;
        screen->raise(Events::kSendZhuFuQueDing);
    }

    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster{http};
    RecordingFeedback feedback;
    std::shared_ptr<RecordingHunLiDianTangScreen> screen =
        std::make_shared<RecordingHunLiDianTangScreen>();
    // Held by pointer so that a test can destroy the controller while the client, the view and the
    // user live on.
    std::unique_ptr<HunLiDianTangUI> controller =
        std::make_unique<HunLiDianTangUI>(poster, feedback, screen);
    std::shared_ptr<zado::entity::UserEntity> user = std::make_shared<zado::entity::UserEntity>();
    std::vector<double> reported;
};

TEST_F(HunLiDianTangUITest, TheEntryAsksForPageOneByBlessingsBehindTheWaitingMessage) {
    controller->initHunLiDianTang(user);
    EXPECT_EQ(screen->resets, 1);
    EXPECT_EQ(last().url, "http://service/web/ZadoGame/GetZadoGameHunYinDianTangInfo.do");
    EXPECT_EQ(lastFields(), (Strings{"userName=alice]]>", "pwd=<pw&>", "cpage=1", "sortType=0"}));
    EXPECT_EQ(feedback.sysMessage, HunLiDianTangUI::LOADING_TEXT);
    EXPECT_FALSE(controller->requestFlg());
    respond(listReply(1, 3, 6));
    EXPECT_EQ(screen->pageText, "1/3");
    EXPECT_EQ(screen->cdnUrl, "http://cdn");
    EXPECT_EQ(screen->ids.size(), 6u) << "the view shows the first four";
    EXPECT_EQ(feedback.sysMessage, "");
    EXPECT_TRUE(controller->requestFlg());
}

TEST_F(HunLiDianTangUITest, ArrowsPageWithinTheCountAndTheReplyDecidesThePage) {
    enter();
    screen->raise(Events::kLeft);
    EXPECT_EQ(requests(), 1u) << "page 1 has no previous page";
    EXPECT_EQ(controller->currentPage(), 1);
    screen->raise(Events::kRight);
    EXPECT_EQ(lastFields()[2], "cpage=2");
    screen->raise(Events::kRight);
    EXPECT_EQ(requests(), 2u) << "no second request while one is in flight";
    // The answer says page 3 although 2 was asked, and the hall follows it: 3 of 3 is the last
    // page, so right sends nothing and left asks for 2.
    respond(listReply(3, 3, 2));
    EXPECT_EQ(screen->pageText, "3/3");
    screen->raise(Events::kRight);
    EXPECT_EQ(requests(), 2u) << "the last page asks nothing more";
    EXPECT_EQ(controller->currentPage(), 3);
    screen->raise(Events::kLeft);
    EXPECT_EQ(lastFields()[2], "cpage=2");
    // A page count of 0 leaves no next page, so right sends nothing and the total stays at three:
    // the entry, one right, one left.
    respond(listReply(1, 0, 1));
    EXPECT_EQ(screen->pageText, "1/0");
    screen->raise(Events::kRight);
    EXPECT_EQ(requests(), 3u);
}

TEST_F(HunLiDianTangUITest, SortTabsStartAgainAtPageOneAndWaitForTheRequestInFlight) {
    enter();
    screen->raise(Events::kRight);
    screen->raise(Events::kShiJianPH);
    EXPECT_EQ(screen->tabs, "zhufu") << "a tab in flight changes no look";
    // Answering the page request frees the hall, and the same tab now works: it goes from page 2
    // back to page 1 and sends sort type 1.
    respond(listReply(2, 3, 4));
    screen->raise(Events::kShiJianPH);
    EXPECT_EQ(screen->tabs, "shijian");
    EXPECT_EQ(lastFields()[2], "cpage=1");
    EXPECT_EQ(lastFields()[3], "sortType=1");
    respond(listReply(1, 3, 4));
    screen->raise(Events::kZhuFuPH);
    EXPECT_EQ(lastFields()[3], "sortType=0");
    EXPECT_EQ(screen->tabs, "zhufu");
}

TEST_F(HunLiDianTangUITest, FailuresAndUnreadableRepliesFreeTheHallAndChangeNothing) {
    enter();
    screen->raise(Events::kRight);
    // The page number changes when the request is sent, not when it is answered, so after the
    // failure the hall stands on 2 while the text still reads 1/3. The next right therefore moves
    // on to 3.
    http.fail(requests() - 1);
    EXPECT_TRUE(controller->requestFlg());
    EXPECT_EQ(feedback.sysMessage, "");
    EXPECT_EQ(screen->pageText, "1/3");
    EXPECT_EQ(controller->currentPage(), 2) << "the page stays changed";
    screen->raise(Events::kRight);
    respond("<root><g><cpage>3");
    EXPECT_TRUE(controller->requestFlg());
    EXPECT_EQ(screen->pageText, "1/3");
    // Another root: the cells are emptied and the page text shows the numbers kept.
    screen->raise(Events::kLeft);
    // Left has moved the page from 3 to 2. The cpage of 1 under the wrong root is not read, so the
    // text becomes 2/3 and the one row is dropped.
    respond("<r><g><cpage>1</cpage><d><id>1</id></d></g></r>");
    EXPECT_EQ(screen->pageText, "2/3");
    EXPECT_TRUE(screen->ids.empty());
    bless("11", "5");
    // A body that does not parse is passed over in silence, unlike an empty root, which parses and
    // counts as a failed blessing in the next test.
    respond("<html>");
    EXPECT_TRUE(controller->requestFlg());
    EXPECT_TRUE(screen->messages.empty());
    EXPECT_EQ(user->getMoney(), 500);
}

TEST_F(HunLiDianTangUITest, ABlessingSendsTheWholeCountOncePerConfirmAndShowsItsResult) {
    enter();
    bless("11", "025");
    EXPECT_EQ(last().url, "http://service/web/ZadoGame/SendZadoGameHunYinDianTangZhuFu.do");
    EXPECT_EQ(lastFields(), (Strings{"userName=alice]]>", "pwd=<pw&>", "qlid=11", "zfcount=25"}));
    EXPECT_EQ(feedback.sysMessage, "") << "a blessing shows no waiting message";
    bless("11", "025");
    screen->raise(Events::kRight);
    EXPECT_EQ(requests(), 2u) << "nothing more while the blessing is in flight";
    // The balance of 475 is the fixture's 500 less the 25 sent. It is stored in the user and
    // reported, and the couple's new count reaches the view as an update for 11, without asking
    // for the page again.
    respond(
        "<root><a><res>1</res><money>475</money><qlid>11</qlid><wishcount>30</wishcount></a>"
        "</root>");
    EXPECT_EQ(screen->messages, Strings{HunLiDianTangUI::ZHUFU_DONE_TEXT});
    EXPECT_EQ(user->getMoney(), 475);
    EXPECT_EQ(reported, std::vector<double>{475});
    EXPECT_EQ(screen->updates, Strings{"11=30"});

    struct Case {
        const char* reply;
        const char* prompt;
    };
    // Result 0 and an empty root give the failure text, -1 the text about too few beans, and a 7
    // shows nothing, which nullptr stands for.
    const Case results[] = {
        {"<root><a><res>0</res></a></root>", HunLiDianTangUI::ZHUFU_FAILED_TEXT},
        {"<root><a><res>-1</res><money>475</money></a></root>",
         HunLiDianTangUI::TOO_FEW_BEANS_TEXT},
        {"<root/>", HunLiDianTangUI::ZHUFU_FAILED_TEXT},
        {"<root><a><res>7</res></a></root>", nullptr},
    };
    for (const Case& result : results) {
        screen->messages.clear();
        bless("12", "3");
        respond(result.reply);
        EXPECT_EQ(screen->messages, result.prompt ? Strings{result.prompt} : Strings{})
            << result.reply;
    }
    EXPECT_EQ(reported.size(), 1u) << "only a blessing done reports a balance";
    // One entry, one accepted blessing and the four cases make 1 + 1 + 4 = 6, so no blessing
    // reloads the list.
    EXPECT_EQ(requests(), 6u);
}

TEST_F(HunLiDianTangUITest, CountsThatAreNoWholeNumberAboveZeroAndNoCoupleSendNothing) {
    enter();
    // Zeros alone are no count, and "1a" is refused whole instead of being read as 1. The -1
    // further down is the view's value for no chosen couple.
    for (const char* count : {"0", "00", "", "1a"}) {
        bless("11", count);
    }
    bless("-1", "5");
    EXPECT_EQ(requests(), 1u);
    EXPECT_TRUE(screen->messages.empty());
    // The count is not squeezed into a 32-bit integer: 9876543210 is more than one can hold and
    // still comes out whole once the leading zeros are gone.
    EXPECT_EQ(HunLiDianTangUI::wholeCountOf("0009876543210"), "9876543210");
}

TEST_F(HunLiDianTangUITest, TheBalanceTakesOnlyAMoneyThatReadsAsANumber) {
    enter();
    for (const char* money : {"<money></money>", "<money>abc</money>", ""}) {
        // All three are accepted blessings whose money is empty, no number or absent. The balance
        // stays at 500 and is not reported, yet the couple is updated, with the missing wishcount
        // read as 0.
        bless("11", "5");
        respond(std::string("<root><a><res>1</res>") + money + "<qlid>99</qlid></a></root>");
    }
    EXPECT_EQ(user->getMoney(), 500);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(screen->updates, (Strings{"99=0", "99=0", "99=0"}));
}

TEST_F(HunLiDianTangUITest, TheEntryFreesAHallStuckInFlightAndCloseTakesItOff) {
    controller->initHunLiDianTang(user);
    controller->initHunLiDianTang(user);
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(screen->resets, 2);
    screen->raise(Events::kClose);
    EXPECT_TRUE(screen->closed);
    // Closing cancels nothing: the reply still fills the hidden view.
    respond(listReply(2, 4, 1));
    EXPECT_EQ(screen->pageText, "2/4");
}

TEST_F(HunLiDianTangUITest, ALateReplyAfterTheControllerIsGoneIsDropped) {
    enter();
    bless("11", "5");
    // Destroyed with the blessing still open. The answer must then leave view, user and report as
    // they were, though it says the blessing was done and brings a balance of 1.
    controller.reset();
    respond("<root><a><res>1</res><money>1</money></a></root>");
    EXPECT_TRUE(screen->messages.empty());
    EXPECT_EQ(user->getMoney(), 500);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
