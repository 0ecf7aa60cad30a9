/*
 * Builds the forum views once, places them on one root sprite and passes their events on from
 * there. The page controls, the send-post button and the close button call raise directly, while
 * the grid, the send dialog and the post window go through relay. The two windows and the prompt
 * are built off the screen; they join the root when they are opened or when the prompt raises its
 * add event.
 */
#include "zado/ui/community/ForumScreenUI.h"

namespace zado::ui::community {

ForumScreenUI::ForumScreenUI(const std::string& name,
                             const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                             platform::EventLoop& loop)
    : postList_(std::make_shared<PostListUI>(renWuUtil, loop)),
      pageBar_(std::make_shared<ForumPageBar>(
          "postPageBar", ForumPageBar::Actions{[this] { raise(Events::kPageUp); },
                                               [this] { raise(Events::kPageDown); },
                                               [this] { raise(Events::kGo); }})),
      message_(std::make_shared<shell::MessageSimUI>(loop)) {
    root_->setName(name);
    CommunityFrame::fit(*root_);
    FamilyArt::backing(*root_, 0, 0, FamilyArt::kDesignWidth, FamilyArt::kDesignHeight);
    FamilyArt::place(*root_, "ZadoPostBGPic", 0, 0, FamilyArt::kDesignWidth,
                     FamilyArt::kDesignHeight);
    FamilyArt::button(
        *root_, "SendPostBtn", 12, 8, [this] { raise(Events::kSendPostBtn); },
        listening_.emplace_back(), 70, 26);
    root_->addChild(postList_)->setPosition(22, 44);
    root_->addChild(pageBar_)->setPosition(96, 288);
    FamilyArt::button(
        *root_, "SmallCloseBtn", 446, 6, [this] { raise(Events::kClose); },
        listening_.emplace_back());
    // This sets the position alone; openSendDialog puts the dialog on the root.
    postSend_->setPosition((FamilyArt::kDesignWidth - PostSendUI::kWidth) / 2,
                           (FamilyArt::kDesignHeight - PostSendUI::kHeight) / 2);

    relay(*postList_, Events::kOpenPost);
    relay(*postList_, Events::kDeletePost);
    relay(*postSend_, Events::kCreatePost);
    for (const std::string* event :
         {&Events::kReplyPage, &Events::kSendReply, &Events::kDeleteReply}) {
        relay(*postReply_, *event);
    }
    // The prompt covers the whole design screen, whatever the scale of the forum views.
    CommunityFrame::spanDesignScreen(*message_);
    listening_.push_back(message_->addEventListener(
        shell::MessageSimUI::kAddEvent, [this] { FamilyArt::putOnTop(*root_, message_); }));
}

void ForumScreenUI::relay(platform::DisplayObject& source, const std::string& event) {
    // The callback keeps a reference to the event name, not a copy, so the name must outlive the
    // subscription. The static strings of Events do; a temporary string passed here would dangle.
    listening_.push_back(source.addEventListener(event, [this, &event] { raise(event); }));
}

void ForumScreenUI::closeWindows() {
    FamilyArt::takeOff(*postSend_);
    FamilyArt::takeOff(*postReply_);
}

void ForumScreenUI::openSendDialog() {
    postSend_->clearContent();
    FamilyArt::putOnTop(*root_, postSend_);
}

void ForumScreenUI::openPostWindow(const entity::PostInfo& post) {
    // The window is filled before it goes on top, so it does not come up showing the previous
    // post.
    postReply_->showPostDetail(post);
    FamilyArt::putOnTop(*root_, postReply_);
}

}  // namespace zado::ui::community
