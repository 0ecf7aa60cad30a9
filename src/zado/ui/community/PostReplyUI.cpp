/*
 * Shows a post with its replies and checks what the user types before announcing it. The windows
 * load and send nothing themselves: they store what was asked for, such as the requested page or
 * the chosen reply, raise an event, and leave the answer to their owner. For a page of replies the
 * owner sets the current and the highest page first and then calls showPostReplyList, which uses
 * both. A delete click travels from the row through the list to the post window, each raising the
 * event again.
 */
#include "zado/ui/community/PostReplyUI.h"

#include <utility>

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/ForumScreen.h"
#include "zado/web/ForumReply.h"

namespace zado::ui::community {
namespace {

using Events = ForumScreen::Events;

constexpr std::size_t kReplyTimeChars = 16;
constexpr const char* kPostTimePrefix = "发帖时间：";
constexpr const char* kNoSuchPage = "此页不存在。";

// Trims the input and writes the trimmed text back; when nothing is left, the message box
// shows the refusal over the view's screen and false is returned.
bool sendable(ForumTextUI& input, const util::StringHelper& helper, platform::DisplayObject& view,
              const std::shared_ptr<ForumMessageBox>& box, const char* refusal) {
    // The trimmed text goes back into the field because listeners fetch it from there: "  hi " is
    // read as "hi" through the content getters.
    input.setValue(helper.trim(input.getValue()));
    if (!input.getValue().empty()) {
        return true;
    }
    // A view without a parent has nowhere to show the box, yet the text is still refused.
    if (auto* screen = view.parent()) {
        ForumMessageBox::show(*screen, box, refusal);
    }
    return false;
}

}  // namespace

PostReplyCellUI::PostReplyCellUI() {
    addChild(nameAndTime_);
    addChild(content_)->setPosition(0, 16);
    deleteBtn_ = FamilyArt::button(
        *this, "DeletePostBtn", 390, 4, [this] { dispatchEvent(Events::kDeleteReply); }, tap_);
}

void PostReplyCellUI::showPostReplyInfo(const entity::PostReplyInfo& reply, int floor, int isGM) {
    replyInfo_ = reply;
    nameAndTime_->setValue(std::to_string(floor) + "楼 " + reply.name + "  回复时间：" +
                           ForumTextUI::firstChars(reply.createtime, kReplyTimeChars));
    content_->setValue(reply.replycontent);
    // Rows are reused between pages, so the button is put on or taken off on each fill and no
    // earlier state remains.
    if (isGM == 1) {
        FamilyArt::putOnTop(*this, deleteBtn_);
    } else {
        FamilyArt::takeOff(*deleteBtn_);
    }
}

PostReplyListUI::PostReplyListUI() {
    for (std::size_t index = 0; index < kRows; ++index) {
        auto row = std::make_shared<PostReplyCellUI>();
        row->setY(static_cast<double>(index) * kRowStep);
        row->setVisible(false);
        addChild(row);
        listening_.push_back(row->addEventListener(Events::kDeleteReply, [this, row = row.get()] {
            // The id is stored before the event is raised again, so a listener can read
            // chosenReplyId() at once. It comes from the reply the row holds at the time of the
            // click.
            chosenReplyId_ = row->replyInfo().id;
            dispatchEvent(Events::kDeleteReply);
        }));
        rows_.push_back(std::move(row));
    }
}

void PostReplyListUI::showPostReplyList(const std::vector<entity::PostReplyInfo>& replies, int page,
                                        int isGM) {
    for (std::size_t index = 0; index < kRows; ++index) {
        const bool filled = index < replies.size();
        if (filled) {
            // Pages count from 1: on page 2 the row with index 1 gets floor (2 - 1) * 4 + 1 + 1 =
            // 6. A page of 0 would start the floors at -3.
            rows_[index]->showPostReplyInfo(
                replies[index], (page - 1) * static_cast<int>(kRows) + static_cast<int>(index) + 1,
                isGM);
        }
        // An unfilled row keeps its old reply and is merely hidden; replies beyond the fourth are
        // not shown.
        rows_[index]->setVisible(filled);
    }
}

PostReplyUI::PostReplyUI(std::shared_ptr<ForumMessageBox> messageBox)
    : messageBox_(std::move(messageBox)) {
    setName("PostReplyUI");
    FamilyArt::backing(*this, 0, 0, FamilyArt::kDesignWidth, FamilyArt::kDesignHeight);
    FamilyArt::place(*this, "LookPostReplyBGPic", 0, 0, FamilyArt::kDesignWidth,
                     FamilyArt::kDesignHeight);
    addChild(title_)->setPosition(20, 12);
    addChild(detail_)->setPosition(20, 34);
    addChild(createTime_)->setPosition(260, 72);
    addChild(replyList_)->setPosition(30, 96);
    pageBar_ = std::make_shared<ForumPageBar>(
        "postReplyPageBar", ForumPageBar::Actions{[this] {
                                                      // On page 1 this does nothing, just as the next
                                                      // button does nothing on the last page.
                                                      if (currentPageCount_ - 1 > 0) {
                                                          request(currentPageCount_ - 1);
                                                      }
                                                  },
                                                  [this] {
                                                      if (currentPageCount_ + 1 <= maxPage_) {
                                                          request(currentPageCount_ + 1);
                                                      }
                                                  },
                                                  [this] { clickGo(); }});
    addChild(pageBar_)->setPosition(100, 242);
    addChild(input_)->setPosition(20, 272);
    FamilyArt::button(
        *this, "SendPostReplyBtn", 378, 274, [this] { clickSend(); }, listening_.emplace_back(), 80,
        30);
    FamilyArt::button(
        *this, "SmallCloseBtn", 446, 6, [this] { FamilyArt::takeOff(*this); },
        listening_.emplace_back());
    // The list's event is repeated here, so an owner needs to listen to this window alone; the id
    // stays in replyList().
    listening_.push_back(replyList_->addEventListener(
        Events::kDeleteReply, [this] { dispatchEvent(Events::kDeleteReply); }));
}

void PostReplyUI::showPostDetail(const entity::PostInfo& post) {
    postInfo_ = post;
    title_->setValue(post.name);
    detail_->setValue(post.postcontent);
    // A post without a time gets an empty label instead of the bare prefix.
    createTime_->setValue(post.createtime.empty()
                              ? std::string()
                              : kPostTimePrefix +
                                    ForumTextUI::firstChars(post.createtime, kReplyTimeChars));
    // The bar reads 1 of 1 until replies arrive. The stored page numbers are not touched here;
    // they change through setCurrentPageCount and setMaxPage.
    pageBar_->setPageCount(1, 1);
    // Clears a reply typed for the post shown before, so it is not carried over to this one.
    clearContent();
}

void PostReplyUI::showPostReplyList(const std::vector<entity::PostReplyInfo>& replies, int isGM) {
    pageBar_->setPageCount(currentPageCount_, maxPage_);
    replyList_->showPostReplyList(replies, currentPageCount_, isGM);
}

void PostReplyUI::request(int page) {
    // Only the request is recorded. currentPageCount_ stays as it is until the owner sets it, so
    // the page on display and its floor numbers still belong together while the answer is awaited.
    requestedPage_ = page;
    dispatchEvent(Events::kReplyPage);
}

void PostReplyUI::clickGo() {
    const int page = web::ForumReply::integerOf(pageBar_->getGoValue());
    // Writes back the number that was read, so the field shows the page the range check below
    // judges.
    pageBar_->setGoValue(std::to_string(page));
    if (page >= 1 && page <= maxPage_) {
        request(page);
    } else {
        ForumMessageBox::show(*this, messageBox_, kNoSuchPage);
    }
}

void PostReplyUI::clickSend() {
    // The input is passed as the view, so its parent, this window, carries the message box.
    if (sendable(*input_, stringHelper_, *input_, messageBox_, EMPTY_REPLY_TEXT)) {
        dispatchEvent(Events::kSendReply);
    }
}

PostSendUI::PostSendUI(std::shared_ptr<ForumMessageBox> messageBox)
    : messageBox_(std::move(messageBox)) {
    setName("PostSendUI");
    FamilyArt::backing(*this, 0, 0, kWidth, kHeight);
    FamilyArt::place(*this, "CreatePostBGPic", 0, 0, kWidth, kHeight);
    addChild(input_)->setPosition(14, 40);
    FamilyArt::button(
        *this, "CreatePostBtn", kWidth - 100, kHeight - 44,
        [this] {
            // Here the dialog itself is the view, so the refusal appears over whatever holds the
            // dialog.
            if (sendable(*input_, stringHelper_, *this, messageBox_, EMPTY_POST_TEXT)) {
                dispatchEvent(Events::kCreatePost);
            }
        },
        listening_.emplace_back(), 80, 30);
    FamilyArt::button(
        *this, "SmallCloseBtn", kWidth - 34, 6, [this] { FamilyArt::takeOff(*this); },
        listening_.emplace_back());
}

}  // namespace zado::ui::community
