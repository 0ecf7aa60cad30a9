#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "zado/entity/PostInfo.h"

namespace zado::ui::community {

// A forum screen as its controller drives it: the post grid with its page controls, the send
// dialog and the post window with its reply rows. The views raise the events below on view(),
// with no data, once their own checks passed (a text that is not empty after trimming); the
// controller reads what it needs through the getters.
class ForumScreen {
public:
    using Posts = std::vector<entity::PostInfo>;
    using Replies = std::vector<entity::PostReplyInfo>;

    struct Events {
        static inline const std::string kPageUp = "ClickPostPageUpEvent";
        static inline const std::string kPageDown = "ClickPostPageDownEvent";
        static inline const std::string kGo = "ClickPostGoEvent";
        static inline const std::string kSendPostBtn = "ClickSendPostBtnEvent";
        // The send dialog's create button with a text to send (getPostContent).
        static inline const std::string kCreatePost = "ClickCreatePostEvent";
        // A post cell's open and delete buttons (getChosenPost).
        static inline const std::string kOpenPost = "ClickOpenPostEvent";
        static inline const std::string kDeletePost = "ClickDeletePostEvent";
        // The post window's page controls asking for a reply page (getRequestedReplyPage).
        static inline const std::string kReplyPage = "ClickPostReplyPageEvent";
        // The post window's send button with a text to send (getPostReplyContent).
        static inline const std::string kSendReply = "ClickSendPostReplyEvent";
        // A reply row's delete button (getChosenReplyId).
        static inline const std::string kDeleteReply = "ClickDeletePostReplyEvent";
        static inline const std::string kClose = "ClickPostCloseEvent";
    };

    virtual ~ForumScreen() = default;

    virtual std::shared_ptr<platform::DisplayObject> view() = 0;

    // The address the post cells load the authors' figures from.
    virtual void setCDNUrl(const std::string& cdnUrl) = 0;
    // Takes the send dialog and the post window off where they are shown.
    virtual void closeWindows() = 0;
    // Takes the screen off its parent.
    virtual void close() = 0;
    // The message prompt: a new text replaces the shown one.
    virtual void setMessage(std::string_view text) = 0;

    virtual void setPageCount(int currentPage, int maxPage) = 0;
    // Cell k shows post k, the cells past the list are cleared.
    virtual void showPostList(const Posts& posts, int isGM) = 0;
    virtual std::string getGoPageValue() const = 0;
    virtual void setGoPageValue(const std::string& text) = 0;
    // The post of the cell whose open or delete button was tapped last.
    virtual entity::PostInfo getChosenPost() const = 0;

    // The send dialog, emptied and put on top; closing it keeps its text.
    virtual void openSendDialog() = 0;
    virtual void closeSendDialog() = 0;
    virtual std::string getPostContent() const = 0;

    // The post window, showing the post, put on top.
    virtual void openPostWindow(const entity::PostInfo& post) = 0;
    virtual std::string getPostId() const = 0;
    virtual void setReplyMaxPage(int maxPage) = 0;
    virtual void setReplyCurrentPageCount(int page) = 0;
    virtual int getReplyCurrentPageCount() const = 0;
    virtual void showPostReplyList(const Replies& replies, int isGM) = 0;
    virtual int getRequestedReplyPage() const = 0;
    virtual std::string getPostReplyContent() const = 0;
    virtual void clearReplyContent() = 0;
    virtual std::string getChosenReplyId() const = 0;
};

}  // namespace zado::ui::community
