#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/ui/community/HunLiDianTangScreen.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::community {

// The wedding hall's controller: it pages the married couples, sorted by the blessings they
// received or by time, and sends a couple blessings, which the service pays from the player's
// gold beans and answers with the balance. One request of either kind is in flight at a time;
// its answer or its failure frees the hall again, and so does the next entry.
class HunLiDianTangUI {
public:
    using Screen = ui::community::HunLiDianTangScreen;

    static constexpr int kByZhuFu = 0;
    static constexpr int kByShiJian = 1;

    static constexpr std::string_view kListPath = "/web/ZadoGame/GetZadoGameHunYinDianTangInfo.do";
    static constexpr std::string_view kZhuFuPath =
        "/web/ZadoGame/SendZadoGameHunYinDianTangZhuFu.do";
    static constexpr const char* LOADING_TEXT = "正在获取情侣列表.....";
    static constexpr const char* ZHUFU_DONE_TEXT = "送祝福成功。";
    static constexpr const char* ZHUFU_FAILED_TEXT = "送祝福失败。";
    static constexpr const char* TOO_FEW_BEANS_TEXT = "送祝福所需要的金豆数不足";

    HunLiDianTangUI(web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
                    std::shared_ptr<Screen> screen);
    HunLiDianTangUI(const HunLiDianTangUI&) = delete;
    HunLiDianTangUI& operator=(const HunLiDianTangUI&) = delete;

    // The lobby shell's wedding hall slot: the real screen on the loop, with its controller.
    static std::function<ui::lobby::LobbyScreenMakers::CommunityOverlay()> maker(
        web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
        std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop);

    // The entry: keeps the record, resets the view, page 1 by blessings, frees the hall
    // whatever was in flight, and asks for the list.
    void initHunLiDianTang(std::shared_ptr<entity::UserEntity> myUserEntity);
    // Where a new gold-bean balance goes: the lobby's counters.
    void setMoneyReport(std::function<void(double)> report) { moneyReport_ = std::move(report); }

    void sendHunYinDianTangInfoXml();
    void clickHunLiDianTangZhuFuPHBtn();
    void clickHunLiDianTangShiJianPHBtn();
    void clickHunYinDianTangLeftBtn();
    void clickHunYinDianTangRightBtn();
    void clickHunYinDianTangSendZhuFuQueDingBtn();
    void closeHunYinDianTangUI() { screen_->close(); }

    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }
    int sortType() const { return sortType_; }
    bool requestFlg() const { return requestFlg_; }

    // The count the service is sent: the typed digits as a whole number above 0, without
    // leading zeros ("025" is "25"); nothing for "0", "00", an empty text or one that is not
    // all digits.
    static std::optional<std::string> wholeCountOf(std::string_view typed);

private:
    void listen(const std::string& event, void (HunLiDianTangUI::*handler)());
    // Posts while the hall is free; the answer or the failure frees it again. A reply that
    // arrives after the controller is gone is dropped.
    void post(std::string_view path, const web::NamedEnvelope& envelope,
              void (HunLiDianTangUI::*onReply)(const std::string&));
    void finish();
    void sortBy(int sortType);
    void showPage(const std::string& text);
    void showZhuFuResult(const std::string& text);
    // Stores and reports a balance that reads as a number.
    void takeMoney(const std::string& money);

    web::WebRequestPoster& poster_;
    roles::ShellFeedback& feedback_;
    std::shared_ptr<Screen> screen_;
    std::shared_ptr<entity::UserEntity> myUserEntity_;
    int currentPage_ = 1;
    int pageCount_ = 1;
    int sortType_ = kByZhuFu;
    bool requestFlg_ = true;
    std::function<void(double)> moneyReport_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::community
