/*
 * Turns screen events into web requests and the replies into screen updates. The constructor ties
 * each event to a handler; handlers that need the service check requestFlg_, and the two senders
 * build an envelope and give it to post with the method that will read the reply. post clears
 * requestFlg_ and finish sets it again after a reply, a failure or a throw, so paging, sorting and
 * blessing share one lock. Nothing is sent before initHunLiDianTang has stored the player's
 * record, which supplies the address and login fields.
 */
#include "zado/community/HunLiDianTangUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"
#include "zado/ui/community/HunLiDianTangPane.h"
#include "zado/util/NumberText.h"
#include "zado/web/HunLiDianTangReply.h"
#include "zado/web/NamedEnvelope.h"

namespace zado::community {
namespace {

using Events = ui::community::HunLiDianTangScreen::Events;

constexpr std::string_view kGroup = "game";
constexpr std::string_view kDone = "1";
constexpr std::string_view kFailed = "0";
constexpr std::string_view kTooFewBeans = "-1";
// Equal to kTooFewBeans by value only: this one is compared with the screen's selected id, not
// with a reply's result code.
constexpr const char* kNoCouple = "-1";

}  // namespace

HunLiDianTangUI::HunLiDianTangUI(web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
                                 std::shared_ptr<Screen> screen)
    : poster_(poster), feedback_(feedback), screen_(std::move(screen)) {
    listen(Events::kZhuFuPH, &HunLiDianTangUI::clickHunLiDianTangZhuFuPHBtn);
    listen(Events::kShiJianPH, &HunLiDianTangUI::clickHunLiDianTangShiJianPHBtn);
    listen(Events::kLeft, &HunLiDianTangUI::clickHunYinDianTangLeftBtn);
    listen(Events::kRight, &HunLiDianTangUI::clickHunYinDianTangRightBtn);
    listen(Events::kSendZhuFuQueDing, &HunLiDianTangUI::clickHunYinDianTangSendZhuFuQueDingBtn);
    listen(Events::kClose, &HunLiDianTangUI::closeHunYinDianTangUI);
}

std::function<ui::lobby::LobbyScreenMakers::CommunityOverlay()> HunLiDianTangUI::maker(
    web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
    std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop) {
    // Each call builds a new screen and controller. The two callbacks share the controller and
    // keep it alive, while poster, feedback and loop are held by reference and must outlive the
    // returned function; the first two must outlive the controllers as well.
    return [&poster, &feedback, renWuUtil = std::move(renWuUtil), &loop] {
        auto screen = std::make_shared<ui::community::HunLiDianTangPane>(renWuUtil, loop);
        auto controller = std::make_shared<HunLiDianTangUI>(poster, feedback, screen);
        return ui::lobby::LobbyScreenMakers::CommunityOverlay{
            screen->view(),
            [controller](const ui::lobby::LobbyScreenMakers::Record& record,
                         const std::shared_ptr<socketdata::MessageSink>&) {
                controller->initHunLiDianTang(record);
            },
            [controller](std::function<void(double)> report) {
                controller->setMoneyReport(std::move(report));
            }};
    };
}

void HunLiDianTangUI::listen(const std::string& event, void (HunLiDianTangUI::*handler)()) {
    listening_.push_back(screen_->view()->addEventListener(event, [this, handler, &event] {
        // A handler's exception stops here instead of travelling on into the view's event
        // dispatch.
        try {
            (this->*handler)();
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "wedding hall: " << event << " failed: " << error.what());
        }
    }));
}

void HunLiDianTangUI::initHunLiDianTang(std::shared_ptr<entity::UserEntity> myUserEntity) {
    myUserEntity_ = std::move(myUserEntity);
    screen_->initHunLiDianTangPane();
    currentPage_ = 1;
    sortType_ = kByZhuFu;
    // Must come before the request below, which returns without sending while the flag is false.
    requestFlg_ = true;
    sendHunYinDianTangInfoXml();
}

void HunLiDianTangUI::post(std::string_view path, const web::NamedEnvelope& envelope,
                           void (HunLiDianTangUI::*onReply)(const std::string&)) {
    // Cleared before the call, so that a callback run from inside poster_.post would not have its
    // finish() undone afterwards.
    requestFlg_ = false;
    // alive_ is the sole owner of its int, so this weak pointer expires with the controller. The
    // callbacks test it before they touch the captured this.
    const std::weak_ptr<int> alive = alive_;
    try {
        poster_.post(
            myUserEntity_->getUrl(), path, envelope,
            [this, alive, onReply, path](const std::string& text) {
                if (alive.expired()) {
                    return;
                }
                // Catching here lets finish() run even when the reply's handler throws; otherwise
                // requestFlg_ would stay false and block paging, sorting and blessings until the
                // next entry.
                try {
                    (this->*onReply)(text);
                } catch (const std::exception& error) {
                    ZADO_LOG(Debug, "wedding hall: " << path << " reply failed: " << error.what());
                }
                finish();
            },
            [this, alive] {
                if (!alive.expired()) {
                    finish();
                }
            });
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "wedding hall: " << path << " not sent: " << error.what());
        finish();
    }
}

void HunLiDianTangUI::finish() {
    requestFlg_ = true;
    feedback_.removeSysMessage();
}

void HunLiDianTangUI::sendHunYinDianTangInfoXml() {
    if (!requestFlg_ || !myUserEntity_) {
        return;
    }
    // Shown before post, because a failed send calls finish() at once, and that is what takes the
    // text down.
    feedback_.setSysMessage(LOADING_TEXT);
    web::NamedEnvelope envelope(kGroup);
    envelope.cdata("userName", myUserEntity_->getUsername())
        .cdata("pwd", myUserEntity_->getPwd())
        .text("cpage", currentPage_)
        .text("sortType", sortType_);
    post(kListPath, envelope, &HunLiDianTangUI::showPage);
}

void HunLiDianTangUI::showPage(const std::string& text) {
    auto page = web::HunLiDianTangReply::readPage(text);
    if (!page) {
        return;
    }
    // A number the reply omits keeps its last value: on page 2 of 5, a reply with neither number
    // still shows "2/5".
    pageCount_ = page->pageCount.value_or(pageCount_);
    currentPage_ = page->currentPage.value_or(currentPage_);
    screen_->setHunYinDianTangPageCountText(std::to_string(currentPage_) + "/" +
                                            std::to_string(pageCount_));
    screen_->setHunLiDianTangInfoCellInfo(myUserEntity_->getCDNUrl(), page->rows);
}

void HunLiDianTangUI::sortBy(int sortType) {
    // Tested before anything changes, so a click during a request leaves the page, the sort order
    // and the buttons in agreement with the list being loaded.
    if (!requestFlg_) {
        return;
    }
    currentPage_ = 1;
    sortType_ = sortType;
    if (sortType == kByZhuFu) {
        screen_->showHunLiDianTangZhuFuPHSelBtn();
        screen_->showHunLiDianTangShiJianPHBtn();
    } else {
        screen_->showHunLiDianTangZhuFuPHBtn();
        screen_->showHunLiDianTangShiJianPHSelBtn();
    }
    sendHunYinDianTangInfoXml();
}

void HunLiDianTangUI::clickHunLiDianTangZhuFuPHBtn() {
    sortBy(kByZhuFu);
}

void HunLiDianTangUI::clickHunLiDianTangShiJianPHBtn() {
    sortBy(kByShiJian);
}

void HunLiDianTangUI::clickHunYinDianTangLeftBtn() {
    if (!requestFlg_) {
        return;
    }
    // On page 1 the decrement gives 0, which is put back to 1 without a request.
    if (--currentPage_ < 1) {
        currentPage_ = 1;
        return;
    }
    sendHunYinDianTangInfoXml();
}

void HunLiDianTangUI::clickHunYinDianTangRightBtn() {
    if (!requestFlg_) {
        return;
    }
    // On page 3 of 3 the increment gives 4, which is put back to 3 without a request. pageCount_
    // starts at 1, so there is nothing to turn to until a reply reports more pages.
    if (++currentPage_ > pageCount_) {
        currentPage_ = pageCount_;
        return;
    }
    sendHunYinDianTangInfoXml();
}

std::optional<std::string> HunLiDianTangUI::wholeCountOf(std::string_view typed) {
    // An empty text passes this test, since all_of is true for an empty range; the search for a
    // non-zero digit then rejects it. The count stays text throughout, so a long row of digits
    // cannot overflow.
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::size_t first = typed.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(typed.substr(first));
}

void HunLiDianTangUI::clickHunYinDianTangSendZhuFuQueDingBtn() {
    const std::string qlid = screen_->getSelId();
    const auto count = wholeCountOf(screen_->getSendZhuFuCount());
    if (qlid == kNoCouple || !count || !requestFlg_ || !myUserEntity_) {
        return;
    }
    web::NamedEnvelope envelope(kGroup);
    envelope.cdata("userName", myUserEntity_->getUsername())
        .text("pwd", myUserEntity_->getPwd())
        .text("qlid", qlid)
        .text("zfcount", *count);
    post(kZhuFuPath, envelope, &HunLiDianTangUI::showZhuFuResult);
}

void HunLiDianTangUI::showZhuFuResult(const std::string& text) {
    const auto result = web::HunLiDianTangReply::readZhuFu(text);
    if (!result) {
        return;
    }
    // Any other result code changes nothing on the screen. The balance is optional even on
    // success, and the couple's blessing count is updated with or without it.
    if (result->res == kDone) {
        screen_->setMessage(ZHUFU_DONE_TEXT);
        if (result->money) {
            takeMoney(*result->money);
        }
        screen_->updateQingLvZhuFuById(result->qlid, result->wishcount);
    } else if (result->res == kFailed) {
        screen_->setMessage(ZHUFU_FAILED_TEXT);
    } else if (result->res == kTooFewBeans) {
        screen_->setMessage(TOO_FEW_BEANS_TEXT);
    }
}

void HunLiDianTangUI::takeMoney(const std::string& money) {
    const double balance = util::NumberText::toNumber(money);
    // Rejects not-a-number and infinity before the record is touched, so the stored balance and
    // the reported one stay equal.
    if (!std::isfinite(balance)) {
        return;
    }
    myUserEntity_->setMoney(balance);
    if (moneyReport_) {
        moneyReport_(balance);
    }
}

}  // namespace zado::community
