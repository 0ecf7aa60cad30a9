#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PostInfo.h"
#include "zado/ui/community/ForumMessageBox.h"
#include "zado/ui/community/ForumPageBar.h"
#include "zado/ui/community/ForumTextUI.h"
#include "zado/util/StringHelper.h"

namespace zado::ui::community {

// One reply row: the floor, the name and the time above the reply's text, and for a moderator
// the delete button. Event: "ClickDeletePostReplyEvent".
class PostReplyCellUI : public platform::Sprite {
public:
    PostReplyCellUI();
    std::string className() const override { return "PostReplyCellUI"; }

    void showPostReplyInfo(const entity::PostReplyInfo& reply, int floor, int isGM);
    const entity::PostReplyInfo& replyInfo() const { return replyInfo_; }
    std::string nameAndTime() const { return nameAndTime_->getValue(); }
    std::string content() const { return content_->getValue(); }
    bool showsDelete() const { return deleteBtn_->parent() == this; }

private:
    entity::PostReplyInfo replyInfo_;
    std::shared_ptr<ForumTextUI> nameAndTime_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostReplyUserNameAndTime);
    std::shared_ptr<ForumTextUI> content_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostReplyContent);
    std::shared_ptr<platform::DisplayObject> deleteBtn_;
    platform::Subscription tap_;
};

// Four reply rows stacked 36 apart, hidden until filled; floors count four replies a page.
class PostReplyListUI : public platform::Sprite {
public:
    static constexpr std::size_t kRows = 4;
    static constexpr double kRowStep = 36;

    PostReplyListUI();
    std::string className() const override { return "PostReplyListUI"; }

    void showPostReplyList(const std::vector<entity::PostReplyInfo>& replies, int page, int isGM);
    const PostReplyCellUI& row(std::size_t index) const { return *rows_.at(index); }
    const std::string& chosenReplyId() const { return chosenReplyId_; }

private:
    std::vector<std::shared_ptr<PostReplyCellUI>> rows_;
    std::string chosenReplyId_;
    std::vector<platform::Subscription> listening_;
};

// The post window: the open post, its replies page by page, and the reply input. Events:
// "ClickPostReplyPageEvent" (requestedPage), "ClickSendPostReplyEvent" (a trimmed text that is
// not empty), "ClickDeletePostReplyEvent" and "ClickPostReplyCloseEvent".
class PostReplyUI : public platform::Sprite {
public:
    static constexpr const char* EMPTY_REPLY_TEXT = "回复内容不能为空。";

    explicit PostReplyUI(std::shared_ptr<ForumMessageBox> messageBox);
    std::string className() const override { return "PostReplyUI"; }

    void showPostDetail(const entity::PostInfo& post);
    void showPostReplyList(const std::vector<entity::PostReplyInfo>& replies, int isGM);
    void clearContent() { input_->setValue(""); }
    void setMaxPage(int maxPage) { maxPage_ = maxPage; }
    void setCurrentPageCount(int page) { currentPageCount_ = page; }
    int getCurrentPageCount() const { return currentPageCount_; }
    std::string getPostId() const { return postInfo_ ? postInfo_->id : std::string(); }
    int requestedPage() const { return requestedPage_; }
    std::string getPostReplyContent() const { return input_->getValue(); }
    const PostReplyListUI& replyList() const { return *replyList_; }
    const ForumPageBar& pageBar() const { return *pageBar_; }
    std::string postTime() const { return createTime_->getValue(); }

private:
    void request(int page);
    void clickGo();
    void clickSend();

    std::shared_ptr<ForumMessageBox> messageBox_;
    std::optional<entity::PostInfo> postInfo_;
    int maxPage_ = 0;
    int currentPageCount_ = 0;
    int requestedPage_ = 0;
    util::StringHelper stringHelper_;
    std::shared_ptr<ForumTextUI> title_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostCellTitle);
    std::shared_ptr<ForumTextUI> detail_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostDetailContent);
    std::shared_ptr<ForumTextUI> createTime_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostCreateTime);
    std::shared_ptr<PostReplyListUI> replyList_ = std::make_shared<PostReplyListUI>();
    std::shared_ptr<ForumPageBar> pageBar_;
    std::shared_ptr<ForumTextUI> input_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostReplContentInput);
    std::vector<platform::Subscription> listening_;
};

// The send dialog: the post input with its create and close buttons. Event:
// "ClickCreatePostEvent" with a trimmed text that is not empty; the dialog stays until its
// owner closes it.
class PostSendUI : public platform::Sprite {
public:
    static constexpr const char* EMPTY_POST_TEXT = "留言信息不能为空。";
    static constexpr double kWidth = 380;
    static constexpr double kHeight = 200;

    explicit PostSendUI(std::shared_ptr<ForumMessageBox> messageBox);
    std::string className() const override { return "PostSendUI"; }

    void clearContent() { input_->setValue(""); }
    std::string getPostContent() const { return input_->getValue(); }

private:
    std::shared_ptr<ForumMessageBox> messageBox_;
    util::StringHelper stringHelper_;
    std::shared_ptr<ForumTextUI> input_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostContentInput);
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::community
