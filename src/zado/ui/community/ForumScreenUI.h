/*
 * Gives the forum's controller one object to talk to: setters and getters pass straight to the
 * view that holds the state, and no copy of that state is kept here. Taps travel the other way,
 * from a view through relay or a callback to raise, and out on the root sprite. The getters read
 * the live views, so a value is best fetched while its event is handled, before another call
 * changes the view.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/community/CommunityFrame.h"
#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/ForumMessageBox.h"
#include "zado/ui/community/ForumPageBar.h"
#include "zado/ui/community/ForumScreen.h"
#include "zado/ui/community/PostCellUI.h"
#include "zado/ui/community/PostReplyUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::community {

// A forum screen's views, built once: the background, the send-post button, the post grid,
// the page controls and the close button, with the send dialog, the post window, the message
// prompt and the modal message box laid over them. The 480 x 320 layout is shown 1.5 times
// larger across the 720-wide design screen, centred on its height. Every event of its views
// is raised again on the screen itself.
class ForumScreenUI : public ForumScreen {
public:
    static constexpr double kScale = CommunityFrame::kScale;
    static constexpr double kTop = CommunityFrame::kTop;

    ForumScreenUI(const std::string& name, const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                  platform::EventLoop& loop);

    std::shared_ptr<platform::DisplayObject> view() override { return root_; }
    void setCDNUrl(const std::string& cdnUrl) override { postList_->setCDNUrl(cdnUrl); }
    void closeWindows() override;
    // Leaves the root sprite owned by root_, so view() can be added to a parent again with its
    // contents kept.
    void close() override { FamilyArt::takeOff(*root_); }
    void setMessage(std::string_view text) override { message_->setMessage(text); }
    void setPageCount(int currentPage, int maxPage) override {
        pageBar_->setPageCount(currentPage, maxPage);
    }
    void showPostList(const Posts& posts, int isGM) override {
        postList_->showPostList(posts, isGM);
    }
    std::string getGoPageValue() const override { return pageBar_->getGoValue(); }
    void setGoPageValue(const std::string& text) override { pageBar_->setGoValue(text); }
    entity::PostInfo getChosenPost() const override { return postList_->chosenPost(); }
    void openSendDialog() override;
    void closeSendDialog() override { FamilyArt::takeOff(*postSend_); }
    std::string getPostContent() const override { return postSend_->getPostContent(); }
    void openPostWindow(const entity::PostInfo& post) override;
    std::string getPostId() const override { return postReply_->getPostId(); }
    void setReplyMaxPage(int maxPage) override { postReply_->setMaxPage(maxPage); }
    void setReplyCurrentPageCount(int page) override { postReply_->setCurrentPageCount(page); }
    int getReplyCurrentPageCount() const override { return postReply_->getCurrentPageCount(); }
    void showPostReplyList(const Replies& replies, int isGM) override {
        postReply_->showPostReplyList(replies, isGM);
    }
    int getRequestedReplyPage() const override { return postReply_->requestedPage(); }
    std::string getPostReplyContent() const override { return postReply_->getPostReplyContent(); }
    void clearReplyContent() override { postReply_->clearContent(); }
    std::string getChosenReplyId() const override {
        return postReply_->replyList().chosenReplyId();
    }

    // The references from these accessors are valid while this object lives, as its shared
    // pointers own the views.
    const PostListUI& postList() const { return *postList_; }
    const PostReplyUI& postReply() const { return *postReply_; }
    const PostSendUI& postSend() const { return *postSend_; }
    const ForumMessageBox& messageBox() const { return *messageBox_; }
    const ForumPageBar& pageBar() const { return *pageBar_; }

private:
    // The subscription keeps the event by reference, so pass one of the static strings of Events.
    void relay(platform::DisplayObject& source, const std::string& event);
    // Dispatches on the root sprite, so listeners belong on view() and not on the single views.
    void raise(const std::string& event) { root_->dispatchEvent(event); }

    std::shared_ptr<platform::Sprite> root_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<PostListUI> postList_;
    std::shared_ptr<ForumPageBar> pageBar_;
    // Has to stand before postSend_ and postReply_: members are initialised in the order of
    // declaration, and both are built with this pointer. Moved below them, it would be read before
    // it is initialised.
    std::shared_ptr<ForumMessageBox> messageBox_ = std::make_shared<ForumMessageBox>();
    std::shared_ptr<PostSendUI> postSend_ = std::make_shared<PostSendUI>(messageBox_);
    std::shared_ptr<PostReplyUI> postReply_ = std::make_shared<PostReplyUI>(messageBox_);
    std::shared_ptr<shell::MessageSimUI> message_;
    // Holds the handles of the screen's own buttons, the relays and the prompt listener; the page
    // bar keeps its own in taps_. As the last member it is destroyed first, before the views its
    // callbacks reach.
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::community
