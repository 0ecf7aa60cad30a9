/*
 * Turns forum screen events into service requests and writes the replies back to the screen. An
 * event runs a handler, which builds a letter and hands it to post, directly or through sendOnce;
 * the reply comes back later to a show, complete or delete callback. Page number, page limit and
 * moderator flag change only when a post page reply arrives, so paging works from the last page
 * the service confirmed. The reply window's page numbers live in the screen instead.
 * showZadoAllPost must run first, because it supplies the account and the address; until then the
 * request methods return without sending.
 */
#include "zado/community/ForumUI.h"

#include <utility>

#include "platform/log/Log.h"
#include "zado/ui/community/ForumScreenUI.h"
#include "zado/util/NumberText.h"
#include "zado/web/ForumReply.h"

namespace zado::community {
namespace {

using Events = ui::community::ForumScreen::Events;

// Result codes are compared as text. Their meaning belongs to the operation: "2" and "3" are
// examined only for sends, "0" only for deletes.
constexpr std::string_view kDone = "1";
constexpr std::string_view kTooFewBeans = "2";
constexpr std::string_view kPostGone = "3";
constexpr std::string_view kNotModerator = "0";

}  // namespace

// Positional initialisation: the names must follow the field order of Operations (post page, send
// post, reply page, send reply, delete post, delete reply). All are string_views, so a swapped
// pair would still compile and call the wrong operation.
const ForumUI::Operations ForumUI::kZadoAllPost{"GetZadoPostByPage",     "UserSendPost",
                                                "GetZadoPostRepyByPage", "UserSendPostReply",
                                                "UserDeletePost",        "UserDeletePostReply"};
const ForumUI::Operations ForumUI::kZadoAllTeacherPost{
    "GetTeacherZadoPostByPage", "UserSendTeacherPost",   "GetZadoTeacherPostRepyByPage",
    "UserSendTeacherPostReply", "UserDeleteTeacherPost", "UserDeleteTeacherPostReply"};

// Keeps a reference to the operations, not a copy, so the table passed in must outlive the
// controller; the two static tables do. The handlers read the screen's inputs when the event
// fires, not when they are registered.
ForumUI::ForumUI(web::WebRequestPoster& poster, std::shared_ptr<Screen> screen,
                 const Operations& operations)
    : letters_(poster), screen_(std::move(screen)), operations_(operations) {
    listen(Events::kPageUp, [this] { clickPageUpBtn(); });
    listen(Events::kPageDown, [this] { clickPageDownBtn(); });
    listen(Events::kGo, [this] { clickGoBtn(); });
    listen(Events::kSendPostBtn, [this] { clickSendPostBtn(); });
    listen(Events::kCreatePost, [this] { sendNewPost(screen_->getPostContent()); });
    listen(Events::kOpenPost, [this] { userOpenPost(screen_->getChosenPost()); });
    listen(Events::kDeletePost, [this] { userDeletePost(screen_->getChosenPost().id); });
    listen(Events::kReplyPage, [this] {
        getZadoPostRepyByPage(screen_->getPostId(), screen_->getRequestedReplyPage());
    });
    listen(Events::kSendReply,
           [this] { sendNewPostReply(screen_->getPostId(), screen_->getPostReplyContent()); });
    listen(Events::kDeleteReply, [this] { userDeletePostReply(screen_->getChosenReplyId()); });
    listen(Events::kClose, [this] { screen_->close(); });
}

std::function<ui::lobby::LobbyScreenMakers::CommunityOverlay()> ForumUI::maker(
    web::WebRequestPoster& poster, std::shared_ptr<killrw::RenWuUtil> renWuUtil, std::string name,
    const Operations& operations, platform::EventLoop& loop) {
    // Each call builds a fresh screen and controller from the captured name and util. The poster,
    // operations and loop are captured by reference and must outlive the returned function. Both
    // callbacks share ownership of the controller, which in turn holds the screen, so the
    // controller lives as long as either callback does. The game socket argument is ignored here.
    return [&poster, renWuUtil = std::move(renWuUtil), name = std::move(name), &operations, &loop] {
        auto screen = std::make_shared<ui::community::ForumScreenUI>(name, renWuUtil, loop);
        auto controller = std::make_shared<ForumUI>(poster, screen, operations);
        return ui::lobby::LobbyScreenMakers::CommunityOverlay{
            screen->view(),
            [controller](const ui::lobby::LobbyScreenMakers::Record& record,
                         const std::shared_ptr<socketdata::MessageSink>&) {
                controller->showZadoAllPost(record);
            },
            [controller](std::function<void(double)> report) {
                controller->setMoneyReport(std::move(report));
            }};
    };
}

void ForumUI::listen(const std::string& event, std::function<void()> action) {
    listening_.push_back(
        screen_->view()->addEventListener(event, [action = std::move(action), &event] {
            try {
                // A standard exception from a handler ends here in a debug log entry, so it does
                // not travel into the code that dispatches the event.
                action();
            } catch (const std::exception& error) {
                ZADO_LOG(Debug, "forum: " << event << " failed: " << error.what());
            }
        }));
}

// Dereferences the record unchecked; callers test myUserEntity_ first. The name and password are
// read anew for each letter.
web::LetterEnvelope ForumUI::letter() const {
    return web::LetterEnvelope::withAccount(myUserEntity_->getUsername(), myUserEntity_->getPwd());
}

// Needs the record too, for the address. The reply callback outlives this call and holds operation
// as a view, so the characters behind it must still exist when the reply comes; the names in the
// static tables are literals and do. An exception thrown while handling a reply is logged and
// dropped.
void ForumUI::post(std::string_view operation, const web::LetterEnvelope& letter,
                   std::function<void(const std::string&)> onReply,
                   std::function<void()> onFailure) {
    letters_.post(
        myUserEntity_->getUrl(), operation, letter,
        [onReply = std::move(onReply), operation](const std::string& text) {
            try {
                onReply(text);
            } catch (const std::exception& error) {
                ZADO_LOG(Debug, "forum: " << operation << " reply failed: " << error.what());
            }
        },
        std::move(onFailure));
}

void ForumUI::showZadoAllPost(std::shared_ptr<entity::UserEntity> myUserEntity) {
    myUserEntity_ = std::move(myUserEntity);
    screen_->setCDNUrl(myUserEntity_->getCDNUrl());
    screen_->closeWindows();
    getZadoPostByPage(1);
}

// Leaves currentPageCount_ alone: the page changes only once showPostPage has read the reply, so a
// failed request leaves the old page and list in place.
void ForumUI::getZadoPostByPage(int page) {
    if (!myUserEntity_) {
        return;
    }
    post(operations_.postPage, letter().value(page),
         [this](const std::string& text) { showPostPage(text); });
}

void ForumUI::showPostPage(const std::string& text) {
    auto page = web::ForumReply::readPostPage(text);
    if (!page) {
        return;
    }
    // A field the reply leaves out keeps its former value. The flag must be updated before
    // showPostList, which receives it. Despite its name, currentPageCount_ is the number of the
    // page shown.
    isGM_ = page->gm.value_or(isGM_);
    maxPage_ = page->maxPage.value_or(maxPage_);
    currentPageCount_ = page->currentPage.value_or(currentPageCount_);
    postInfoList_ = std::move(page->posts);
    screen_->setPageCount(currentPageCount_, maxPage_);
    screen_->showPostList(postInfoList_, isGM_);
}

void ForumUI::clickPageUpBtn() {
    // On page 1 the target would be 0, so nothing is sent.
    if (currentPageCount_ - 1 > 0) {
        getZadoPostByPage(currentPageCount_ - 1);
    }
}

void ForumUI::clickPageDownBtn() {
    // With maxPage_ 3, page 2 asks for 3, while page 3 would need 4 and sends nothing.
    if (currentPageCount_ + 1 <= maxPage_) {
        getZadoPostByPage(currentPageCount_ + 1);
    }
}

void ForumUI::clickGoBtn() {
    const int page = web::ForumReply::integerOf(screen_->getGoPageValue());
    // Writes the parsed number back, so the box shows the page actually tested. Before the first
    // page reply maxPage_ is 0, and whatever is entered gets the prompt.
    screen_->setGoPageValue(std::to_string(page));
    if (page >= 1 && page <= maxPage_) {
        getZadoPostByPage(page);
    } else {
        screen_->setMessage(NO_SUCH_PAGE_TEXT);
    }
}

void ForumUI::clickSendPostBtn() {
    screen_->openSendDialog();
}

std::optional<std::string> ForumUI::takeResult(const std::string& text) {
    const auto result = web::ForumReply::readResult(text);
    if (!result) {
        return std::nullopt;
    }
    // A balance is stored whatever the code says, but reported only on "1". A "1" without a
    // balance reports the amount already stored.
    if (result->balance) {
        myUserEntity_->setMoney(*result->balance);
    }
    if (result->code == kDone && moneyReport_) {
        moneyReport_(myUserEntity_->getMoney());
    }
    return result->code;
}

void ForumUI::sendNewPost(const std::string& text) {
    if (!myUserEntity_) {
        return;
    }
    sendOnce(postInFlight_, operations_.sendPost, letter().value(text),
             [this](const std::string& reply) { sendPostComplete(reply); });
}

void ForumUI::sendOnce(bool& inFlight, std::string_view operation,
                       const web::LetterEnvelope& letter,
                       std::function<void(const std::string&)> onReply) {
    if (inFlight) {
        return;
    }
    // Set before posting, so that a callback running during the post call could still clear it.
    // The flag is a member held by reference, and both outcomes release it.
    inFlight = true;
    post(
        operation, letter,
        [&inFlight, onReply = std::move(onReply)](const std::string& reply) {
            // Cleared before onReply runs: if onReply throws, post swallows the exception, and a
            // flag still set would block further sends.
            inFlight = false;
            onReply(reply);
        },
        [&inFlight] { inFlight = false; });
}

void ForumUI::sendPostComplete(const std::string& text) {
    // An unreadable reply gives an empty optional, which equals none of the codes, so the dialog
    // stays open with no prompt.
    const auto code = takeResult(text);
    if (code == kDone) {
        screen_->closeSendDialog();
        getZadoPostByPage(currentPageCount_);
    } else if (code == kTooFewBeans) {
        screen_->setMessage(TOO_FEW_BEANS_TEXT);
    }
}

void ForumUI::userOpenPost(const entity::PostInfo& post) {
    screen_->openPostWindow(post);
    getZadoPostRepyByPage(post.id, 1);
}

void ForumUI::getZadoPostRepyByPage(const std::string& postId, int page) {
    if (!myUserEntity_) {
        return;
    }
    // Built without the account, unlike the other requests. The record is still required because
    // post takes the address from it.
    web::LetterEnvelope letter;
    letter.value(postId).value(page);
    post(operations_.replyPage, letter, [this](const std::string& text) { showReplyPage(text); });
}

void ForumUI::showReplyPage(const std::string& text) {
    const auto page = web::ForumReply::readReplyPage(text);
    if (!page) {
        return;
    }
    // Numbers missing from the reply leave the screen's own values untouched. The moderator flag
    // comes from the latest post page, as this reply's handling does not update it.
    if (page->maxPage) {
        screen_->setReplyMaxPage(*page->maxPage);
    }
    if (page->currentPage) {
        screen_->setReplyCurrentPageCount(*page->currentPage);
    }
    screen_->showPostReplyList(page->replies, isGM_);
}

void ForumUI::reloadReplyPage() {
    getZadoPostRepyByPage(screen_->getPostId(), screen_->getReplyCurrentPageCount());
}

void ForumUI::sendNewPostReply(const std::string& postId, const std::string& text) {
    if (!myUserEntity_) {
        return;
    }
    // Has its own flag, so a new post in flight does not hold back a reply, nor the reverse.
    sendOnce(replyInFlight_, operations_.sendReply, letter().value(postId).value(text),
             [this](const std::string& reply) { sendReplyComplete(reply); });
}

void ForumUI::sendReplyComplete(const std::string& text) {
    const auto code = takeResult(text);
    if (code == kDone) {
        screen_->clearReplyContent();
        reloadReplyPage();
    } else if (code == kTooFewBeans) {
        screen_->setMessage(TOO_FEW_BEANS_TEXT);
    } else if (code == kPostGone) {
        screen_->setMessage(POST_GONE_TEXT);
    }
}

void ForumUI::userDeletePost(const std::string& postId) {
    // The page number is read when the reply arrives, so if the player has paged on meanwhile, the
    // page then current is reloaded.
    deleteOne(operations_.deletePost, postId, GM_ONLY_POST_TEXT,
              [this] { getZadoPostByPage(currentPageCount_); });
}

void ForumUI::userDeletePostReply(const std::string& replyId) {
    deleteOne(operations_.deleteReply, replyId, GM_ONLY_REPLY_TEXT, [this] { reloadReplyPage(); });
}

// Reads the result directly instead of through takeResult, so a delete neither stores nor reports
// a balance. The refusal is kept as a bare pointer until the reply, which suits the static texts
// passed in. Codes other than "1" and "0", or an unreadable reply, change nothing on the screen.
void ForumUI::deleteOne(std::string_view operation, const std::string& id, const char* refusal,
                        std::function<void()> reload) {
    if (!myUserEntity_) {
        return;
    }
    post(operation, letter().value(id),
         [this, refusal, reload = std::move(reload)](const std::string& text) {
             const auto result = web::ForumReply::readResult(text);
             if (result && result->code == kDone) {
                 reload();
             } else if (result && result->code == kNotModerator) {
                 screen_->setMessage(refusal);
             }
         });
}

}  // namespace zado::community
