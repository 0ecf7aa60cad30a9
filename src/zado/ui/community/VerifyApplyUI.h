#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyApplyEntity.h"
#include "zado/ui/community/ApplyUserInfoCellUI.h"
#include "zado/ui/community/FamilyTextValueUI.h"

namespace zado::ui::community {

// The review window: the applicants five to a page on reused rows, with select all, agree all
// and refuse all for the ticked rows of the page, and page up and down. A decision keeps its uid
// list ("12,34," for the ticked rows, "12" for one row) and raises "ClickAgreeBtnEvent" or
// "ClickRefuseBtnEvent"; an empty batch raises "VerifyApplyMessEvent". Applicants leave the list
// only when the service's reply says so (removeApplicants).
class VerifyApplyUI : public platform::Sprite {
public:
    static constexpr int kOnePageApplyCount = 5;

    VerifyApplyUI();
    std::string className() const override { return "VerifyApplyUI"; }

    void showApplyMemberList(std::vector<entity::ZadoFamilyApplyEntity> list);
    void resetApplyMemberListWithCurrentPage();
    void clickAllChoseBtn();
    void clickAllAgreeBtn();
    void clickAllRefuseBtn();
    void clickVerifyPageUpBtn();
    void clickVerifyPageDownBtn();
    void clickCloseBtn();
    // Splits the list at "," and drops the first applicant of each uid, then shows the page again.
    void agreeApplyComplete(const std::string& uids);
    void deleteOneMember(const std::string& uid);
    const std::string& getStrOptionUid() const { return strOptionUid_; }

    int totalPageCount() const { return totalPageCount_; }
    int currentPageNum() const { return currentPageNum_; }
    const std::vector<entity::ZadoFamilyApplyEntity>& applyInfoList() const {
        return applyInfoList_;
    }
    const std::array<std::shared_ptr<ApplyUserInfoCellUI>, kOnePageApplyCount>& rows() const {
        return applyUIList_;
    }
    std::string pageText() const { return pageText_->getValue(); }

private:
    using View = std::shared_ptr<platform::DisplayObject>;

    void showCurrentPageApplyInfo();
    void setBtnAvailabilityAndPageNum();
    // The ticked rows' uids of the shown page, each followed by ",".
    std::string tickedUids() const;
    int shownRowCount() const;
    void decide(const std::string& uids, const std::string& event);

    std::vector<entity::ZadoFamilyApplyEntity> applyInfoList_;
    int totalPageCount_ = 1;
    int currentPageNum_ = 1;
    std::array<std::shared_ptr<ApplyUserInfoCellUI>, kOnePageApplyCount> applyUIList_;
    std::string strOptionUid_;
    std::shared_ptr<ApplyPageCountTextUI> pageText_ = std::make_shared<ApplyPageCountTextUI>();
    View pageUpBtn_;
    View pageUpOff_;
    View pageDownBtn_;
    View pageDownOff_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
