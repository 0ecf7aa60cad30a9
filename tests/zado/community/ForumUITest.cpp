/*
 * Drives the forum controller without real views: a test raises an event on a recording screen,
 * looks at the request that leaves through a scripted HTTP client, and answers it with a small XML
 * body. The effect shows as changed fields of the screen, a changed balance in the user, or a
 * further request. The controller reads typed and chosen values back from the same screen, so a
 * test sets them before it raises the event. Answers arrive when a test sends them, which leaves
 * room to act while a request is in flight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/LetterRequests.h"
#include "zado/community/ForumUI.h"
#include "zado/entity/UserEntity.h"
#include "zado/web/WebRequestPoster.h"

using zado::community::ForumUI;
using zado::entity::PostInfo;
using zado::entity::PostReplyInfo;
using Events = zado::ui::community::ForumScreen::Events;
using Strings = std::vector<std::string>;

namespace {

// The forum screen as a record of what the controller asked of it, with the values a player
// would have left in its views.
class RecordingForumScreen : public zado::ui::community::ForumScreen {
public:
    std::shared_ptr<platform::DisplayObject> view() override { return view_; }
    void setCDNUrl(const std::string& url) override { cdnUrl = url; }
    void closeWindows() override {
        sendDialogOpen = false;
        postWindowOpen = false;
    }
    void close() override { closed = true; }
    void setMessage(std::string_view text) override { messages.emplace_back(text); }
    void setPageCount(int current, int max) override {
        pageCount = std::to_string(current) + "/" + std::to_string(max);
    }
    void showPostList(const Posts& list, int gm) override {
        posts = list;
        shownGM = gm;
    }
    std::string getGoPageValue() const override { return goPage; }
    void setGoPageValue(const std::string& text) override { goPage = text; }
    PostInfo getChosenPost() const override { return chosenPost; }
    // Opening empties the text, so a test has to set postContent after the dialog opens. Closing
    // leaves the text, which lets a test tell a closed dialog from a cleared one.
    void openSendDialog() override {
        sendDialogOpen = true;
        postContent.clear();
    }
    void closeSendDialog() override { sendDialogOpen = false; }
    std::string getPostContent() const override { return postContent; }
    void openPostWindow(const PostInfo& post) override {
        postWindowOpen = true;
        openPost = post;
    }
    std::string getPostId() const override { return openPost.id; }
    void setReplyMaxPage(int max) override { replyMaxPage = max; }
    void setReplyCurrentPageCount(int page) override { replyPage = page; }
    int getReplyCurrentPageCount() const override { return replyPage; }
    void showPostReplyList(const Replies& list, int gm) override {
        replies = list;
        shownGM = gm;
    }
    int getRequestedReplyPage() const override { return requestedReplyPage; }
    std::string getPostReplyContent() const override { return replyContent; }
    void clearReplyContent() override { replyContent.clear(); }
    std::string getChosenReplyId() const override { return chosenReplyId; }

    // The controller listens on the view, so the event has to be dispatched there to make it act.
    void raise(const std::string& event) { view_->dispatchEvent(event); }

    std::string cdnUrl;
    bool sendDialogOpen = false;
    // Starts as open, unlike the dialog, so that the entry has a window to close and the check for
    // it can fail.
    bool postWindowOpen = true;
    bool closed = false;
    Strings messages;
    std::string pageCount;
    Posts posts;
    // Starts at -1, which no reply in these tests carries, so a check for 1 shows that a list was
    // really handed over. Both list methods write it.
    int shownGM = -1;
    std::string goPage;
    PostInfo chosenPost;
    std::string postContent;
    PostInfo openPost;
    int replyMaxPage = 0;
    int replyPage = 0;
    Replies replies;
    int requestedReplyPage = 0;
    std::string replyContent;
    std::string chosenReplyId;

private:
    std::shared_ptr<platform::Sprite> view_ = std::make_shared<platform::Sprite>();
};

PostInfo postWithId(const std::string& id) {
    PostInfo post;
    post.id = id;
    return post;
}

class ForumUITest : public ::testing::Test, protected zado::testsupport::ScriptedLetterService {
protected:
    ForumUITest() {
        user->setUsername("alice");
        user->setPwd("alice123");
        user->setUrl("http://service");
        user->setCDNUrl("http://cdn");
        user->setMoney(500);
        controller.setMoneyReport([this](double money) { reported.push_back(money); });
    }

    static std::string postRow(int id) {
        const std::string n = std::to_string(id);
        return "<p><id>" + n + "</id><name>name" + n + "</name><uid>" + n +
               "</uid><xx>0;1;2</xx><pc>text" + n + "</pc><ct>2026-12-29 10:00:00</ct></p>";
    }
    // Opens the forum and answers page 1 with posts 1 to 4 of three pages.
    void enter(const std::string& gm = "0") {
        controller.showZadoAllPost(user);
        respondLast("<root><gm>" + gm + "</gm><mp>3</mp><pg>1</pg>" + postRow(1) + postRow(2) +
                    postRow(3) + postRow(4) + "</root>");
    }

    // Order matters here: the controller takes the poster and the screen in its initializer, so
    // both must be declared above it.
    zado::web::WebRequestPoster poster{http};
    std::shared_ptr<RecordingForumScreen> screen = std::make_shared<RecordingForumScreen>();
    ForumUI controller{poster, screen, ForumUI::kZadoAllPost};
    std::shared_ptr<zado::entity::UserEntity> user = std::make_shared<zado::entity::UserEntity>();
    std::vector<double> reported;
};

TEST_F(ForumUITest, TheEntryClosesTheWindowsAndShowsPageOne) {
    screen->sendDialogOpen = true;
    controller.showZadoAllPost(user);
    EXPECT_FALSE(screen->sendDialogOpen);
    EXPECT_FALSE(screen->postWindowOpen);
    EXPECT_EQ(screen->cdnUrl, "http://cdn");
    EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/GetZadoPostByPage.do");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "1"}));
    // The service answers page 2 although page 1 was asked, and the screen shows 2: the reply's
    // number counts. The second row holds only an id and a tag that is no post field, so its name
    // stays empty, and the element beside the rows adds no post.
    respondLast("<root><gm>1</gm><mp>5</mp><pg>2</pg>" + postRow(7) +
                "<p><id>8</id><extra>x</extra></p><other>y</other></root>");
    EXPECT_EQ(screen->pageCount, "2/5");
    EXPECT_EQ(screen->shownGM, 1);
    ASSERT_EQ(screen->posts.size(), 2u);
    const PostInfo& first = screen->posts[0];
    EXPECT_EQ((Strings{first.id, first.name, first.uid, first.xingxiang, first.postcontent,
                       first.createtime}),
              (Strings{"7", "name7", "7", "0;1;2", "text7", "2026-12-29 10:00:00"}));
    EXPECT_EQ(screen->posts[1].id, "8");
    EXPECT_EQ(screen->posts[1].name, "");
}

TEST_F(ForumUITest, RepliesThatCarryNothingClearTheGridAndKeepThePageValues) {
    enter("1");
    // A wrong root or an empty one: no posts, the last known values.
    for (const char* body : {"<r><mp>9</mp></r>", "<root/>"}) {
        // Page 2 is asked but the page text stays 1/3, so asking alone does not change what is
        // shown. The mp of 9 under the wrong root is ignored as well.
        controller.getZadoPostByPage(2);
        respondLast(body);
        EXPECT_TRUE(screen->posts.empty()) << body;
        EXPECT_EQ(screen->pageCount, "1/3") << body;
        EXPECT_EQ(controller.isGM(), 1) << body;
    }
    // A body without a document leaves the screen as it was.
    enter();
    controller.getZadoPostByPage(2);
    respondLast("<root><mp>");
    EXPECT_EQ(screen->posts.size(), 4u);
    // Integers: a fraction is cut off, anything else reads 0; the last occurrence counts.
    controller.getZadoPostByPage(2);
    // The second mp wins over the first: 7.9 is replaced by 4.5, which is cut to 4, while the x
    // for the page reads 0, giving "0/4".
    respondLast("<root><mp>7.9</mp><pg>x</pg><mp>4.5</mp></root>");
    EXPECT_EQ(screen->pageCount, "0/4");
}

TEST_F(ForumUITest, PagingStaysInsideThePages) {
    enter();
    const std::size_t sent = http.requestCount();
    screen->raise(Events::kPageUp);
    EXPECT_EQ(http.requestCount(), sent);
    screen->raise(Events::kPageDown);
    EXPECT_EQ(lastValues().back(), "2");
    // The answer jumps to page 3 of 3, the last page, so page down sends nothing and the total
    // stays at one request more than before. Page up then asks for 3 - 1 = 2.
    respondLast("<root><mp>3</mp><pg>3</pg></root>");
    screen->raise(Events::kPageDown);
    EXPECT_EQ(http.requestCount(), sent + 1);
    screen->raise(Events::kPageUp);
    EXPECT_EQ(lastValues().back(), "2");

    struct Case {
        std::string typed;
        std::string shown;
        bool sent;
    };
    // With three pages, 3 is the highest number accepted. Text that is empty or no number reads as
    // 0, is written back to the field as "0" and refused like a typed 0; 4 is refused but stays as
    // typed.
    for (const Case& go : {Case{"3", "3", true}, Case{"", "0", false}, Case{"abc", "0", false},
                           Case{"4", "4", false}, Case{"0", "0", false}}) {
        // The request for page 2 sent by page up is still unanswered, and Go sends all the same,
        // so page requests do not wait for one another.
        const std::size_t before = http.requestCount();
        screen->messages.clear();
        screen->goPage = go.typed;
        screen->raise(Events::kGo);
        EXPECT_EQ(screen->goPage, go.shown) << go.typed;
        EXPECT_EQ(http.requestCount(), before + (go.sent ? 1 : 0)) << go.typed;
        EXPECT_EQ(screen->messages, go.sent ? Strings{} : Strings{"此页不存在。"}) << go.typed;
    }
}

TEST_F(ForumUITest, APostIsPaidOnceAndKeepsItsDialogUntilItSucceeds) {
    enter();
    screen->raise(Events::kSendPostBtn);
    EXPECT_TRUE(screen->sendDialogOpen);
    // The text contains the sequence that ends a CDATA section in XML, so it must be written in
    // such a way that it is read back whole.
    screen->postContent = "hello ]]> world";
    screen->raise(Events::kCreatePost);
    EXPECT_EQ(lastOperation(), "UserSendPost");
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "hello ]]> world"}));
    // A second tap while the first is in flight sends nothing.
    const std::size_t sent = http.requestCount();
    screen->raise(Events::kCreatePost);
    EXPECT_EQ(http.requestCount(), sent);

    // Too few beans: the balance is stored, the dialog and its text stay.
    respondLast("<root><a>2</a><b>3</b></root>");
    // A result of 2 stores the balance of 3 in the user without reporting it, while the 1 further
    // down reports its 480.
    EXPECT_EQ(user->getMoney(), 3);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(screen->messages, (Strings{"您的金豆不足！"}));
    EXPECT_TRUE(screen->sendDialogOpen);
    EXPECT_EQ(screen->postContent, "hello ]]> world");

    // A failed transfer frees the button and keeps the dialog.
    screen->raise(Events::kCreatePost);
    // Ends the last request, whose index is the count less one. The create event after it can send
    // again only if the failure has cleared the in-flight mark.
    http.fail(http.requestCount() - 1);
    EXPECT_TRUE(screen->sendDialogOpen);

    // Success: the counters, the dialog closed, the page shown asked again.
    screen->raise(Events::kCreatePost);
    respondLast("<root><a>1</a><b>480</b></root>");
    EXPECT_EQ(reported, (std::vector<double>{480}));
    EXPECT_FALSE(screen->sendDialogOpen);
    EXPECT_EQ(lastOperation(), "GetZadoPostByPage");
    EXPECT_EQ(lastValues().back(), "1");
}

TEST_F(ForumUITest, OpeningAPostPagesItsRepliesWithoutTheAccount) {
    enter("1");
    // The second row is chosen, so in the request below the 2 is the post's id and the 1 after it
    // the page.
    screen->chosenPost = screen->posts[1];
    screen->raise(Events::kOpenPost);
    EXPECT_TRUE(screen->postWindowOpen);
    EXPECT_EQ(screen->openPost.id, "2");
    EXPECT_EQ(lastOperation(), "GetZadoPostRepyByPage");
    EXPECT_EQ(lastValues(), (Strings{"2", "1"}));
    respondLast(
        "<root><mp>2</mp><pg>1</pg><p><id>31</id><name>bob</name><uid>7</uid><pc>hi</pc>"
        "<ct>2026-12-29 11:12:13</ct></p><p><id>32</id></p></root>");
    EXPECT_EQ(screen->replyMaxPage, 2);
    EXPECT_EQ(screen->replyPage, 1);
    // The reply page carries no gm, so the 1 handed over with the replies is the one kept from the
    // post list.
    EXPECT_EQ(screen->shownGM, 1);
    ASSERT_EQ(screen->replies.size(), 2u);
    const PostReplyInfo& reply = screen->replies[0];
    EXPECT_EQ((Strings{reply.id, reply.name, reply.uid, reply.replycontent, reply.createtime}),
              (Strings{"31", "bob", "7", "hi", "2026-12-29 11:12:13"}));

    screen->requestedReplyPage = 2;
    screen->raise(Events::kReplyPage);
    EXPECT_EQ(lastValues(), (Strings{"2", "2"}));
}

TEST_F(ForumUITest, AReplyKeepsItsTextUnlessItWasPosted) {
    enter();
    // The open post is set directly, without an event and so without a request for its replies.
    // Reply page 2 lets the reload after success be told from a reload of the first page.
    screen->openPost = screen->posts[0];
    screen->replyPage = 2;
    struct Case {
        std::string reply;
        std::string message;
    };
    // Three answers that post nothing: too few beans, a post that is gone, and no result code at
    // all. The last shows no message, but its balance of 9 is still stored, as the check after the
    // loop reads.
    for (const Case& answer :
         {Case{"<root><a>2</a><b>1</b></root>", "您的金豆不足！"},
          Case{"<root><a>3</a></root>", "该帖子已经不存在。"}, Case{"<root><b>9</b></root>", ""}}) {
        screen->messages.clear();
        screen->replyContent = "my reply";
        screen->raise(Events::kSendReply);
        EXPECT_EQ(lastOperation(), "UserSendPostReply");
        EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "1", "my reply"}));
        const std::size_t sent = http.requestCount();
        screen->raise(Events::kSendReply);
        EXPECT_EQ(http.requestCount(), sent) << "one reply in flight";
        respondLast(answer.reply);
        EXPECT_EQ(screen->replyContent, "my reply") << answer.reply;
        EXPECT_EQ(screen->messages, answer.message.empty() ? Strings{} : Strings{answer.message});
    }
    EXPECT_EQ(user->getMoney(), 9);
    // The text is still "my reply" from the last round, so this event has something to send.
    screen->raise(Events::kSendReply);
    respondLast("<root><a>1</a><b>470</b></root>");
    EXPECT_EQ(reported, (std::vector<double>{470}));
    EXPECT_EQ(screen->replyContent, "");
    EXPECT_EQ(lastOperation(), "GetZadoPostRepyByPage");
    EXPECT_EQ(lastValues(), (Strings{"1", "2"}));
}

TEST_F(ForumUITest, DeletingIsTheModeratorsOnTheServicesWord) {
    enter("1");
    // Moves to page 2 first, so that the reload after a deleted post is seen to ask for 2 and not
    // for the first page. The answer holds no posts and empties the grid, so the open post is the
    // one made with id 5.
    screen->raise(Events::kPageDown);
    respondLast("<root><pg>2</pg></root>");
    screen->openPost = screen->posts.empty() ? postWithId("5") : screen->posts[0];
    screen->replyPage = 1;
    struct Case {
        std::string event;
        std::string operation;
        std::string code;
        std::string reloaded;
        std::string message;
    };
    // Code 1 reloads, 0 shows a refusal without reloading, and an empty code does neither. A
    // deleted post reloads the post list, a deleted reply the replies of the open post.
    for (const Case& deletion :
         {Case{Events::kDeletePost, "UserDeletePost", "1", "GetZadoPostByPage", ""},
          Case{Events::kDeletePost, "UserDeletePost", "0", "", "只有GM才能删除帖子。"},
          Case{Events::kDeleteReply, "UserDeletePostReply", "1", "GetZadoPostRepyByPage", ""},
          Case{Events::kDeleteReply, "UserDeletePostReply", "0", "",
               "只有GM才能删除帖子回复信息。"},
          Case{Events::kDeleteReply, "UserDeletePostReply", "", "", ""}}) {
        screen->messages.clear();
        screen->chosenPost = postWithId("44");
        screen->chosenReplyId = "55";
        screen->raise(deletion.event);
        EXPECT_EQ(lastOperation(), deletion.operation);
        EXPECT_EQ(lastValues().back(), deletion.event == Events::kDeletePost ? "44" : "55");
        // Counted after the deletion itself went out, so an equal count later means the answer set
        // off no further request.
        const std::size_t sent = http.requestCount();
        respondLast("<root><a>" + deletion.code + "</a></root>");
        if (deletion.reloaded.empty()) {
            EXPECT_EQ(http.requestCount(), sent);
        } else {
            EXPECT_EQ(lastOperation(), deletion.reloaded);
            EXPECT_EQ(lastValues().back(), deletion.event == Events::kDeletePost ? "2" : "1");
        }
        EXPECT_EQ(screen->messages,
                  deletion.message.empty() ? Strings{} : Strings{deletion.message});
    }
}

// Calls the six methods directly and answers none, so each sends while the ones before are still
// open; a post in flight does not hold back a reply. The user needs only a service address,
// because just the URLs are compared.
TEST(ForumOperationsTest, TheMasterApprenticeForumUsesItsOwnSixOperations) {
    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster{http};
    auto screen = std::make_shared<RecordingForumScreen>();
    ForumUI controller{poster, screen, ForumUI::kZadoAllTeacherPost};
    auto user = std::make_shared<zado::entity::UserEntity>();
    user->setUrl("http://s");
    controller.showZadoAllPost(user);
    controller.sendNewPost("x");
    controller.getZadoPostRepyByPage("1", 1);
    controller.sendNewPostReply("1", "y");
    controller.userDeletePost("1");
    controller.userDeletePostReply("1");
    Strings urls;
    for (std::size_t index = 0; index < http.requestCount(); ++index) {
        urls.push_back(http.request(index).url);
    }
    EXPECT_EQ(urls, (Strings{"http://s/web/ZadoGame/GetTeacherZadoPostByPage.do",
                             "http://s/web/ZadoGame/UserSendTeacherPost.do",
                             "http://s/web/ZadoGame/GetZadoTeacherPostRepyByPage.do",
                             "http://s/web/ZadoGame/UserSendTeacherPostReply.do",
                             "http://s/web/ZadoGame/UserDeleteTeacherPost.do",
                             "http://s/web/ZadoGame/UserDeleteTeacherPostReply.do"}));
}

}  // namespace
