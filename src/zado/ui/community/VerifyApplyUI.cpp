/*
 * Pages through a list of applicants and turns clicks into decisions for the owner to carry out.
 * The full list stays in applyInfoList_, while five fixed rows show the slice for currentPageNum_.
 * Row buttons and batch buttons both end in decide, which stores the uids and raises the event.
 * The list itself shrinks later, when agreeApplyComplete is called with the uids that were
 * settled. After any change of page or list, the rows and the page buttons have to be refreshed
 * together.
 */
#include "zado/ui/community/VerifyApplyUI.h"

#include <algorithm>
#include <utility>

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {
namespace {

using Events = FamilyScreen::Events;

constexpr double kLeft = 40;
constexpr double kTop = 20;
constexpr double kWidth = 400;
constexpr double kHeight = 280;
constexpr double kRowLeft = kLeft + 20;
constexpr double kCaptionTop = kTop + 28;
constexpr double kFirstRowTop = kTop + 50;
constexpr double kRowStep = 37;
// Works out to 264, below the fifth row, which starts at 70 + 4 * 37 = 218 and has 37 to itself.
constexpr double kBottomTop = kTop + kHeight - 36;
constexpr double kBottomStep = 70;
constexpr double kPageUpLeft = kLeft + 250;
constexpr double kPageTextLeft = kPageUpLeft + 26;
constexpr double kPageDownLeft = kPageTextLeft + 79;
constexpr double kCloseSize = 28;

// The captions are ours: the service sends none.
const struct {
    const char* text;
    double left;
    double width;
} kCaptions[] = {{"名称", 24, 72}, {"等级", 96, 68}, {"积分", 164, 88}};

}  // namespace

VerifyApplyUI::VerifyApplyUI() {
    setName("verifyApplyUI");
    FamilyArt::backing(*this, kLeft, kTop, kWidth, kHeight);
    FamilyArt::place(*this, "VerifyApplyBGPic", kLeft, kTop, kWidth, kHeight);
    FamilyArt::button(
        *this, "GuanBiBtn", kLeft + kWidth - kCloseSize - 6, kTop + 6, [this] { clickCloseBtn(); },
        taps_.emplace_back(), kCloseSize, kCloseSize);
    for (const auto& caption : kCaptions) {
        auto text = std::make_shared<FamilyVerifyApplyTextUI>(caption.width, 20);
        text->setValue(caption.text);
        text->setPosition(kRowLeft + caption.left, kCaptionTop);
        addChild(text);
    }
    for (std::size_t index = 0; index < applyUIList_.size(); ++index) {
        auto row = std::make_shared<ApplyUserInfoCellUI>();
        row->setPosition(kRowLeft, kFirstRowTop + static_cast<double>(index) * kRowStep);
        row->setVisible(false);
        addChild(row);
        // The pointer is taken before row is moved into the array, which then keeps the row alive
        // for the listeners.
        const ApplyUserInfoCellUI* shown = row.get();
        // The uid is read at the click, not now, because the same row shows different applicants
        // as pages turn. It is passed without a comma.
        taps_.push_back(row->addEventListener(Events::kAgreeApply, [this, shown] {
            decide(shown->getZadoFamilyApplyEntity().getUid(), Events::kAgreeApply);
        }));
        taps_.push_back(row->addEventListener(Events::kRefuseApply, [this, shown] {
            decide(shown->getZadoFamilyApplyEntity().getUid(), Events::kRefuseApply);
        }));
        applyUIList_[index] = std::move(row);
    }
    const struct {
        const char* symbol;
        void (VerifyApplyUI::*click)();
    } kBottom[] = {{"AllChoseBtn", &VerifyApplyUI::clickAllChoseBtn},
                   {"AllAgreeBtn", &VerifyApplyUI::clickAllAgreeBtn},
                   {"AllRefuseBtn", &VerifyApplyUI::clickAllRefuseBtn}};
    double left = kRowLeft;
    for (const auto& button : kBottom) {
        FamilyArt::button(
            *this, button.symbol, left, kBottomTop,
            [this, click = button.click] { (this->*click)(); }, taps_.emplace_back());
        left += kBottomStep;
    }
    pageUpBtn_ = FamilyArt::button(
        *this, "VerifyPageUpBtn", kPageUpLeft, kBottomTop, [this] { clickVerifyPageUpBtn(); },
        taps_.emplace_back());
    pageUpOff_ = FamilyArt::place(*this, "VerifyPageUpOffBtnPic", kPageUpLeft, kBottomTop);
    pageText_->setPosition(kPageTextLeft, kBottomTop + 1);
    addChild(pageText_);
    pageDownBtn_ = FamilyArt::button(
        *this, "VerifyPageDownBtn", kPageDownLeft, kBottomTop, [this] { clickVerifyPageDownBtn(); },
        taps_.emplace_back());
    pageDownOff_ = FamilyArt::place(*this, "VerifyPageDownOffBtnPic", kPageDownLeft, kBottomTop);
    // Has to come last, since it uses the page buttons, their off pictures and the page text
    // created above. It starts the window at 1/1 with both off pictures showing.
    setBtnAvailabilityAndPageNum();
}

void VerifyApplyUI::showApplyMemberList(std::vector<entity::ZadoFamilyApplyEntity> list) {
    applyInfoList_ = std::move(list);
    currentPageNum_ = 1;
    resetApplyMemberListWithCurrentPage();
}

void VerifyApplyUI::resetApplyMemberListWithCurrentPage() {
    const int count = static_cast<int>(applyInfoList_.size());
    // Rounds up but never below 1: 0 applicants give 1 page, 5 give 1, 6 give 2 and 10 give 2.
    totalPageCount_ =
        count / kOnePageApplyCount + (count != 0 && count % kOnePageApplyCount == 0 ? 0 : 1);
    // Removals can empty the last page. With 6 applicants on page 2, dropping one leaves a single
    // page, so the view falls back to page 1.
    currentPageNum_ = std::min(currentPageNum_, totalPageCount_);
    showCurrentPageApplyInfo();
    setBtnAvailabilityAndPageNum();
}

void VerifyApplyUI::showCurrentPageApplyInfo() {
    // Relies on currentPageNum_ being at least 1; page 2 starts at index 5. With 0 the cast of -1
    // would wrap to a huge index.
    const std::size_t first = static_cast<std::size_t>(currentPageNum_ - 1) * kOnePageApplyCount;
    for (std::size_t index = 0; index < applyUIList_.size(); ++index) {
        const auto& row = applyUIList_[index];
        row->setVisible(false);
        if (first + index < applyInfoList_.size()) {
            row->showApplyUserInfo(applyInfoList_[first + index]);
            row->setVisible(true);
        }
    }
}

void VerifyApplyUI::setBtnAvailabilityAndPageNum() {
    const bool first = currentPageNum_ <= 1;
    const bool last = currentPageNum_ >= totalPageCount_;
    pageUpBtn_->setVisible(!first);
    pageUpOff_->setVisible(first);
    pageDownBtn_->setVisible(!last);
    pageDownOff_->setVisible(last);
    pageText_->setValue(std::to_string(currentPageNum_) + "/" + std::to_string(totalPageCount_));
}

// Rows are filled from the front without gaps, so this count also serves as the end index for
// loops over the shown rows.
int VerifyApplyUI::shownRowCount() const {
    return static_cast<int>(std::count_if(applyUIList_.begin(), applyUIList_.end(),
                                          [](const auto& row) { return row->visible(); }));
}

void VerifyApplyUI::clickAllChoseBtn() {
    // The first pass only looks and the second acts, so a mixed page ends up fully ticked: with
    // two of three rows ticked, one click ticks the third and the next click clears the three.
    // With no rows shown nothing happens.
    bool allTicked = true;
    for (int index = 0; index < shownRowCount(); ++index) {
        allTicked = allTicked && applyUIList_[index]->getChosenFlag();
    }
    for (int index = 0; index < shownRowCount(); ++index) {
        if (allTicked) {
            applyUIList_[index]->cancelThis();
        } else {
            applyUIList_[index]->choseThis();
        }
    }
}

std::string VerifyApplyUI::tickedUids() const {
    std::string uids;
    for (int index = 0; index < shownRowCount(); ++index) {
        if (applyUIList_[index]->getChosenFlag()) {
            // The comma after the last uid may stay, because agreeApplyComplete skips empty
            // pieces.
            uids += applyUIList_[index]->getZadoFamilyApplyEntity().getUid() + ",";
        }
    }
    return uids;
}

void VerifyApplyUI::clickAllAgreeBtn() {
    decide(tickedUids(), Events::kAgreeApply);
}

void VerifyApplyUI::clickAllRefuseBtn() {
    decide(tickedUids(), Events::kRefuseApply);
}

void VerifyApplyUI::decide(const std::string& uids, const std::string& event) {
    // Nothing ticked leaves strOptionUid_ with its earlier value and raises the message event
    // instead.
    if (uids.empty()) {
        dispatchEvent(Events::kVerifyApplyMess);
        return;
    }
    // Stored before the event is raised, so listeners can fetch it through getStrOptionUid().
    strOptionUid_ = uids;
    dispatchEvent(event);
}

void VerifyApplyUI::clickVerifyPageUpBtn() {
    // The range is checked here as well as in the button's visibility, because the method is
    // public and can be called without the button.
    if (currentPageNum_ > 1 && currentPageNum_ <= totalPageCount_) {
        --currentPageNum_;
        showCurrentPageApplyInfo();
        setBtnAvailabilityAndPageNum();
    }
}

void VerifyApplyUI::clickVerifyPageDownBtn() {
    if (currentPageNum_ >= 1 && currentPageNum_ < totalPageCount_) {
        ++currentPageNum_;
        showCurrentPageApplyInfo();
        setBtnAvailabilityAndPageNum();
    }
}

void VerifyApplyUI::clickCloseBtn() {
    // The list and the page number are kept; closing just removes the window from display.
    FamilyArt::takeOff(*this);
}

void VerifyApplyUI::agreeApplyComplete(const std::string& uids) {
    std::size_t from = 0;
    // For "12,34," the pieces are "12", "34" and, with from equal to the size of 6, an empty one.
    // substr allows that position, and from then becomes 7 and ends the loop. A lone "12" has no
    // comma, so min turns npos into the size.
    while (from <= uids.size()) {
        const std::size_t comma = std::min(uids.find(',', from), uids.size());
        deleteOneMember(uids.substr(from, comma - from));
        from = comma + 1;
    }
    // Redraws once after the removals, which also recounts the pages.
    resetApplyMemberListWithCurrentPage();
}

// Changes the list alone. A direct caller has to follow with resetApplyMemberListWithCurrentPage,
// or the rows and page count still show the old list. An unknown uid is ignored.
void VerifyApplyUI::deleteOneMember(const std::string& uid) {
    if (uid.empty()) {
        return;
    }
    const auto found = std::find_if(applyInfoList_.begin(), applyInfoList_.end(),
                                    [&uid](const auto& record) { return record.getUid() == uid; });
    if (found != applyInfoList_.end()) {
        applyInfoList_.erase(found);
    }
}

}  // namespace zado::ui::community
