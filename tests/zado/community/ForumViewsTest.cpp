/*
 * Puts the forum's real views and controller on a stage and works them with taps and typed text,
 * while a scripted service takes the requests. The fixture's constructor already asks for the
 * first page, so a fixture test begins by answering it. Typed text is trimmed, or refused in a
 * message box, before a request goes out; the answer comes back as changed cells, windows and page
 * bars.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/LetterRequests.h"
#include "support/ShellFixture.h"
#include "support/TestFinger.h"
#include "zado/community/ForumUI.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/community/ForumScreenUI.h"
#include "zado/web/WebRequestPoster.h"

using zado::community::ForumUI;
using zado::ui::community::PostCellUI;
using Strings = std::vector<std::string>;

namespace {

// The general forum's real views and controller on a stage, against a scripted service.
class ForumViewsTest : public ShellFixture, protected zado::testsupport::ScriptedLetterService {
protected:
    ForumViewsTest() {
        stage.addChild(screen->view());
        user->setUsername("alice");
        user->setPwd("alice123");
        user->setUrl("http://service");
        user->setCDNUrl("http://cdn");
        controller.showZadoAllPost(user);
    }

    // The name arrives as escaped bold tags, so a title field that treated text as markup would
    // lose them; the cell test expects them as plain characters.
    static std::string post(const std::string& id, const std::string& figure,
                            const std::string& time = "2026-12-29 10:11:12") {
        return "<p><id>" + id + "</id><name>&lt;b&gt;n" + id + "&lt;/b&gt;</name><xx>" + figure +
               "</xx><pc>text" + id + "</pc><ct>" + time + "</ct></p>";
    }
    // The view of that name inside the given one (the views give themselves out read-only).
    platform::DisplayObject& named(const platform::DisplayObject& in, std::string_view name) {
        auto* view =
            platform::ViewFinder::findByName(const_cast<platform::DisplayObject&>(in), name);
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }
    static bool holds(const platform::DisplayObject& in, std::string_view name) {
        return platform::ViewFinder::findByName(const_cast<platform::DisplayObject&>(in), name) !=
               nullptr;
    }
    platform::TextField& field(std::string_view name) {
        return static_cast<platform::TextField&>(named(*screen->view(), name));
    }
    void type(std::string_view name, std::string_view text) {
        zado::testsupport::TestFinger::type(stage, field(name), text);
    }
    // A view counts as shown when its topmost parent is the stage, so a window taken off the
    // display tree is not shown, whatever its own state.
    bool shows(const platform::DisplayObject& view) const { return view.root() == &stage; }

    zado::web::WebRequestPoster poster{http};
    std::shared_ptr<zado::ui::community::ForumScreenUI> screen =
        std::make_shared<zado::ui::community::ForumScreenUI>(
            "zadoAllPostUI", std::make_shared<killrw::RenWuUtil>(), loop);
    ForumUI controller{poster, screen, ForumUI::kZadoAllPost};
    std::shared_ptr<zado::entity::UserEntity> user = std::make_shared<zado::entity::UserEntity>();
};

TEST(PostCellFigureTest, TheFigureStringGivesSixteenValues) {
    // The seventeenth value, 77, does not displace the sixteenth, and the -1 at index 15 is kept
    // as it is. In the shorter string the x reads 0, and places after the fifth value hold 0.
    const auto seventeen = PostCellUI::partsOf("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;-1;77");
    EXPECT_EQ(seventeen[0], 1);
    EXPECT_EQ(seventeen[15], -1);
    const auto five = PostCellUI::partsOf("1;x;-1;4;5");
    EXPECT_EQ((std::vector<int>(five.begin(), five.begin() + 6)),
              (std::vector<int>{1, 0, -1, 4, 5, 0}));
    EXPECT_EQ(five[15], 0);
}

TEST_F(ForumViewsTest, CellsShowPostsAsPlainTextAndAnEmptyFigureClearsTheLastOne) {
    respondLast("<root><gm>1</gm><mp>2</mp><pg>1</pg>" + post("1", "1;2;3;4;5") +
                post("2", "0;1", "short") + "</root>");
    EXPECT_EQ(screen->pageBar().pageCount(), "1/2");
    // Held as a reference across both pages: the cell object is reused, so the later checks on it
    // show the second page's post.
    const PostCellUI& first = screen->postList().cell(0);
    EXPECT_TRUE(first.showsFigure());
    EXPECT_EQ(first.figure().parts()[4], 5);
    EXPECT_EQ(first.figure().scaleX(), 0.5);
    EXPECT_EQ(static_cast<platform::TextField&>(
                  named(const_cast<PostCellUI&>(first), "PostCellTitleTextUIField"))
                  .text(),
              "<b>n1</b>");
    auto& date = static_cast<platform::TextField&>(named(first, "PostCellCreateTimeTextUIField"));
    EXPECT_EQ(date.text(), "2026-12-29");
    EXPECT_TRUE(shows(named(first, "DeletePostBtn")));
    // The empty cells show neither button.
    const PostCellUI& third = screen->postList().cell(2);
    EXPECT_FALSE(holds(third, "OpenPostBtn"));
    EXPECT_FALSE(holds(third, "DeletePostBtn"));

    // The next page: cell 1's post has no figure string, and the old figure goes.
    controller.getZadoPostByPage(2);
    // Only one post this time, so cell 1, filled on the first page, has to give up its post. The
    // gm of 0 takes the delete button away again.
    respondLast("<root><gm>0</gm><pg>2</pg>" + post("9", "") + "</root>");
    EXPECT_FALSE(first.showsFigure());
    EXPECT_FALSE(holds(first, "DeletePostBtn"));
    EXPECT_FALSE(screen->postList().cell(1).postInfo().has_value());
}

TEST_F(ForumViewsTest, AnEmptyPostIsRefusedInTheBoxAndATrimmedOneIsSent) {
    respondLast("<root><mp>1</mp><pg>1</pg>" + post("1", "") + "</root>");
    ASSERT_TRUE(tapOn(named(*screen->view(), "SendPostBtn")));
    ASSERT_TRUE(shows(screen->postSend()));
    // Contains only plain spaces and one ideographic space, U+3000, all of which are trimmed, so
    // nothing is left to send and the field itself is emptied.
    type("PostContentInputTextUIField", " \u3000 ");
    const std::size_t sent = http.requestCount();
    ASSERT_TRUE(tapOn(named(*screen->view(), "CreatePostBtn")));
    EXPECT_EQ(http.requestCount(), sent);
    EXPECT_EQ(field("PostContentInputTextUIField").text(), "");
    EXPECT_TRUE(shows(screen->messageBox()));
    EXPECT_EQ(screen->messageBox().text(), "留言信息不能为空。");
    ASSERT_TRUE(tapOn(named(screen->messageBox(), "SmallCloseBtn")));
    EXPECT_FALSE(shows(screen->messageBox()));

    // Trimming takes spaces off both ends and stops at the tab: the space after it goes, the tab
    // stays and is sent with the text.
    field("PostContentInputTextUIField").setText("  hi\t ");
    ASSERT_TRUE(tapOn(named(*screen->view(), "CreatePostBtn")));
    EXPECT_EQ(lastOperation(), "UserSendPost");
    EXPECT_EQ(lastValues().back(), "hi\t");
    EXPECT_TRUE(shows(screen->postSend())) << "the dialog waits for the service's word";
    respondLast("<root><a>1</a><b>10</b></root>");
    EXPECT_FALSE(shows(screen->postSend()));
}

TEST_F(ForumViewsTest, ThePostWindowNumbersFloorsAndPagesWithinItsPages) {
    respondLast("<root><gm>1</gm><mp>1</mp><pg>1</pg>" + post("1", "") + "</root>");
    // The answer has a single post, and empty cells hold no open button, so the search by name
    // finds that post's button.
    ASSERT_TRUE(tapOn(named(*screen->view(), "OpenPostBtn")));
    ASSERT_TRUE(shows(screen->postReply()));
    EXPECT_EQ(screen->postReply().postTime(), "发帖时间：2026-12-29 10:11");
    EXPECT_EQ(screen->postReply().pageBar().pageCount(), "1/1");
    EXPECT_EQ(lastValues(), (Strings{"1", "1"}));
    std::string replies;
    for (const char* id : {"5", "6", "7"}) {
        replies += std::string("<p><id>") + id + "</id><name>bob</name><pc>r" + id +
                   "</pc><ct>2026-12-29 11:12:13</ct></p>";
    }
    // The answer gives page 2 of 3 although page 1 was asked, and the window follows it. Three
    // replies fill rows 0 to 2, so row 3 is hidden. The first row reads floor 5 and the third
    // floor 7.
    respondLast("<root><mp>3</mp><pg>2</pg>" + replies + "</root>");
    const auto& list = screen->postReply().replyList();
    EXPECT_EQ(list.row(0).nameAndTime(), "5楼 bob  回复时间：2026-12-29 11:12");
    // In UTF-8 the floor sign takes three bytes, so the digit, the sign and the space make 1 + 3 +
    // 1 = 5 bytes, the length of the substring.
    EXPECT_EQ(list.row(2).nameAndTime().substr(0, 5), "7楼 ");
    EXPECT_TRUE(list.row(2).visible());
    EXPECT_FALSE(list.row(3).visible());
    // The replies carry no gm, so the delete button rests on the 1 from the post list.
    EXPECT_TRUE(list.row(0).showsDelete());
    EXPECT_EQ(screen->postReply().pageBar().pageCount(), "2/3");

    // Go outside its pages: the modal box, not the prompt; nothing is sent.
    const std::size_t sent = http.requestCount();
    type("postReplyPageBarGoPage", "9");
    ASSERT_TRUE(tapOn(named(screen->postReply(), "GoBtn")));
    EXPECT_EQ(http.requestCount(), sent);
    EXPECT_EQ(screen->messageBox().text(), "此页不存在。");
    EXPECT_TRUE(shows(screen->messageBox()));
    ASSERT_TRUE(tapOn(named(screen->messageBox(), "SmallCloseBtn")));

    // A reply goes trimmed and keeps its text until the service took it; an empty one is
    // refused in the box.
    type("PostReplContentInputTextUIField", "　");
    ASSERT_TRUE(tapOn(named(screen->postReply(), "SendPostReplyBtn")));
    EXPECT_EQ(http.requestCount(), sent);
    EXPECT_EQ(screen->messageBox().text(), "回复内容不能为空。");
    ASSERT_TRUE(tapOn(named(screen->messageBox(), "SmallCloseBtn")));
    type("PostReplContentInputTextUIField", " nice\u3000 ");
    ASSERT_TRUE(tapOn(named(screen->postReply(), "SendPostReplyBtn")));
    EXPECT_EQ(lastValues(), (Strings{"alice", "alice123", "1", "nice"}));
    // The field takes over the trimmed text, so what stays after the refused answer is "nice" and
    // not the padded text that was typed.
    EXPECT_EQ(field("PostReplContentInputTextUIField").text(), "nice");
    respondLast("<root><a>3</a></root>");
    EXPECT_EQ(field("PostReplContentInputTextUIField").text(), "nice");
}

}  // namespace
