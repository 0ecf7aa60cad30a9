#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PostInfo.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/community/ForumScreen.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/web/LetterEnvelope.h"
#include "zado/web/LetterPoster.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::community {

// A forum's controller: it pages the posts and a post's replies, sends new posts and replies,
// which the service pays from the player's gold beans and answers with the balance, and lets a
// moderator delete. The general forum and the master-apprentice forum differ only in their
// operations. While a post or a reply is in flight, a second one is not sent; a post whose
// request did not succeed keeps its dialog and text.
class ForumUI {
public:
    using Screen = ui::community::ForumScreen;

    // The service operations of one forum.
    struct Operations {
        std::string_view postPage;
        std::string_view sendPost;
        std::string_view replyPage;
        std::string_view sendReply;
        std::string_view deletePost;
        std::string_view deleteReply;
    };
    // ZadoAllPostUI and ZadoAllTeacherPostUI.
    static const Operations kZadoAllPost;
    static const Operations kZadoAllTeacherPost;

    static constexpr const char* NO_SUCH_PAGE_TEXT = "此页不存在。";
    static constexpr const char* TOO_FEW_BEANS_TEXT = "您的金豆不足！";
    static constexpr const char* POST_GONE_TEXT = "该帖子已经不存在。";
    static constexpr const char* GM_ONLY_POST_TEXT = "只有GM才能删除帖子。";
    static constexpr const char* GM_ONLY_REPLY_TEXT = "只有GM才能删除帖子回复信息。";

    ForumUI(web::WebRequestPoster& poster, std::shared_ptr<Screen> screen,
            const Operations& operations);
    ForumUI(const ForumUI&) = delete;
    ForumUI& operator=(const ForumUI&) = delete;

    // A lobby shell's forum slot: the real screen on the loop, with its controller.
    static std::function<ui::lobby::LobbyScreenMakers::CommunityOverlay()> maker(
        web::WebRequestPoster& poster, std::shared_ptr<killrw::RenWuUtil> renWuUtil,
        std::string name, const Operations& operations, platform::EventLoop& loop);

    // The entry: keeps the record, closes the windows and asks for post page 1.
    void showZadoAllPost(std::shared_ptr<entity::UserEntity> myUserEntity);
    // Where a new gold-bean balance goes: the lobby's counters.
    void setMoneyReport(std::function<void(double)> report) { moneyReport_ = std::move(report); }

    void getZadoPostByPage(int page);
    void clickPageUpBtn();
    void clickPageDownBtn();
    void clickGoBtn();
    void clickSendPostBtn();
    void sendNewPost(const std::string& text);
    void userOpenPost(const entity::PostInfo& post);
    void getZadoPostRepyByPage(const std::string& postId, int page);
    void sendNewPostReply(const std::string& postId, const std::string& text);
    void userDeletePost(const std::string& postId);
    void userDeletePostReply(const std::string& replyId);

    int isGM() const { return isGM_; }
    int maxPage() const { return maxPage_; }
    int currentPageCount() const { return currentPageCount_; }
    const std::vector<entity::PostInfo>& postInfoList() const { return postInfoList_; }

private:
    void listen(const std::string& event, std::function<void()> action);
    web::LetterEnvelope letter() const;
    void post(std::string_view operation, const web::LetterEnvelope& letter,
              std::function<void(const std::string&)> onReply,
              std::function<void()> onFailure = {});
    // Not sent while the flag says the last one is in flight.
    void sendOnce(bool& inFlight, std::string_view operation, const web::LetterEnvelope& letter,
                  std::function<void(const std::string&)> onReply);
    // Stores a balance the reply carries and reports it when the result is "1"; the result
    // code, or nothing for a body without a document.
    std::optional<std::string> takeResult(const std::string& text);
    void showPostPage(const std::string& text);
    void showReplyPage(const std::string& text);
    void sendPostComplete(const std::string& text);
    void sendReplyComplete(const std::string& text);
    void reloadReplyPage();
    // "1" reloads the page shown, "0" shows the refusal.
    void deleteOne(std::string_view operation, const std::string& id, const char* refusal,
                   std::function<void()> reload);

    web::LetterPoster letters_;
    std::shared_ptr<Screen> screen_;
    const Operations& operations_;
    std::shared_ptr<entity::UserEntity> myUserEntity_;
    int isGM_ = 0;
    int maxPage_ = 0;
    int currentPageCount_ = 0;
    std::vector<entity::PostInfo> postInfoList_;
    bool postInFlight_ = false;
    bool replyInFlight_ = false;
    std::function<void(double)> moneyReport_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::community
