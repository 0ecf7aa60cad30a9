/*
 * Keeps the full family list, a filtered result list and seven reusable rows that show one page of
 * that result. New data and a new search both go through showFamilyListBySearchKey, which filters,
 * counts the pages and returns to page 1; the page buttons only move within the result and redraw.
 * A row's tap comes back through choose, which stores the family's id before passing the event on.
 * All lists point to the same records, so filtering copies no family data.
 */
#include "zado/ui/community/AllFamilyUI.h"

#include "zado/entity/FamilyPosition.h"
#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/ui/community/MyFamilyUI.h"

namespace zado::ui::community {
namespace {

using Events = FamilyScreen::Events;

constexpr double kLeft = 17;
constexpr double kToolsTop = MyFamilyUI::kTop + 8;
constexpr double kCaptionTop = kToolsTop + 30;
constexpr double kFirstRowTop = kCaptionTop + 18;
constexpr double kBottomTop = FamilyArt::kDesignHeight - 34;
constexpr double kPageTextWidth = 46;

// The captions are ours: the service sends none.
const char* const kCaptions[6] = {"排名", "昵称", "家族名称", "族长", "人数", "实力"};

}  // namespace

AllFamilyUI::AllFamilyUI() {
    setName("allFamilyUI");
    const double height = FamilyArt::kDesignHeight - MyFamilyUI::kTop;
    FamilyArt::backing(*this, 0, MyFamilyUI::kTop, FamilyArt::kDesignWidth, height);
    FamilyArt::place(*this, "AllFamilyBGPic", 0, MyFamilyUI::kTop, FamilyArt::kDesignWidth, height);
    search_->setPosition(kLeft, kToolsTop + 4);
    search_->setUIText(SEARCH_HINT);
    addChild(search_);
    // The hint is real text in the field, so a tap must clear it before typing. Any text typed
    // earlier is cleared as well.
    taps_.push_back(search_->field()->onTap([this] { search_->setUIText(""); }));
    FamilyArt::button(
        *this, "SearchBtnPic", kLeft + 104, kToolsTop,
        [this] { showFamilyListBySearchKey(search_->getUIText()); }, taps_.emplace_back());
    createBtn_ = FamilyArt::button(
        *this, "CreateFamilyBtnPic", FamilyArt::kDesignWidth - kLeft - 90, kToolsTop,
        [this] { dispatchEvent(Events::kCreateFamily); }, taps_.emplace_back());
    double left = kLeft;
    // The captions use the row's own column widths and the same left edge as the rows, which keeps
    // each caption over its column.
    for (std::size_t column = 0; column < AllFamilyCellUI::kWidths.size(); ++column) {
        auto caption = FamilyArt::lineText(FamilyArt::kWhite, platform::TextAlign::Center,
                                           AllFamilyCellUI::kWidths[column], 16);
        caption->setText(kCaptions[column]);
        caption->setPosition(left, kCaptionTop);
        addChild(caption);
        left += AllFamilyCellUI::kWidths[column];
    }
    for (std::size_t index = 0; index < familyUIList_.size(); ++index) {
        auto row = std::make_shared<AllFamilyCellUI>(static_cast<int>(index));
        row->setPosition(kLeft,
                         kFirstRowTop + static_cast<double>(index) * AllFamilyCellUI::kHeight);
        row->setVisible(false);
        addChild(row);
        // A plain pointer is enough for the listeners: familyUIList_ keeps each row for as long as
        // this object lives, and rows are refilled, not replaced.
        const AllFamilyCellUI* shown = row.get();
        taps_.push_back(row->addEventListener(
            Events::kApplyJoin, [this, shown] { choose(*shown, Events::kApplyJoin); }));
        taps_.push_back(row->addEventListener(
            Events::kRevokeApply, [this, shown] { choose(*shown, Events::kRevokeApply); }));
        familyUIList_[index] = std::move(row);
    }
    const double centre = FamilyArt::kDesignWidth / 2;
    FamilyArt::button(
        *this, "PageUpBtnPic", centre - kPageTextWidth / 2 - 74, kBottomTop,
        [this] { clickPageUpBtnPic(); }, taps_.emplace_back());
    pageText_ =
        std::make_shared<FamilyTextValueUI>(kPageTextWidth, 18, platform::TextAlign::Center);
    pageText_->setValue("0/0");
    pageText_->setPosition(centre - kPageTextWidth / 2, kBottomTop + 4);
    addChild(pageText_);
    FamilyArt::button(
        *this, "PageDownBtnPic", centre + kPageTextWidth / 2 + 4, kBottomTop,
        [this] { clickPageDownBtnPic(); }, taps_.emplace_back());
}

// The text in the search box is applied to the new list too, so a refresh keeps the player's
// filter but goes back to the first page.
void AllFamilyUI::showAllFamily(const Families& list, int position) {
    haveFamily_ = position != entity::FamilyPosition::kNone;
    createBtn_->setVisible(!haveFamily_);
    allFamilyInfoList_ = list;
    showFamilyListBySearchKey(search_->getUIText());
}

void AllFamilyUI::showFamilyListBySearchKey(const std::string& key) {
    resultFamilyInfoList_.clear();
    for (const auto& family : allFamilyInfoList_) {
        // An empty key and the untouched hint both mean no filter. Otherwise the key may stand
        // anywhere in the name, and must match it exactly, including case.
        if (key.empty() || key == SEARCH_HINT ||
            family->getFamilyname().find(key) != std::string::npos) {
            resultFamilyInfoList_.push_back(family);
        }
    }
    const int count = static_cast<int>(resultFamilyInfoList_.size());
    // Rounds up, with at least one page: 0 families give 0 + 1 = 1, 7 give 1 + 0 = 1 and 8 give 1
    // + 1 = 2. An empty result therefore reads "1/1".
    totalPageCount_ =
        count / kOnePageFamilyCount + (count != 0 && count % kOnePageFamilyCount == 0 ? 0 : 1);
    // The page shown before may lie beyond the end of the new result.
    currentPageNum_ = 1;
    showPage();
}

void AllFamilyUI::showPage() {
    // Page 2 starts at index 7. The page number must be at least 1 here, as page 0 would turn into
    // a huge unsigned index.
    const std::size_t first = static_cast<std::size_t>(currentPageNum_ - 1) * kOnePageFamilyCount;
    for (std::size_t index = 0; index < familyUIList_.size(); ++index) {
        const auto& row = familyUIList_[index];
        row->setVisible(false);
        // On a last page that is not full, the rows left over stay hidden but keep the record they
        // showed before.
        if (first + index < resultFamilyInfoList_.size()) {
            row->showFamilyInfo(resultFamilyInfoList_[first + index], haveFamily_);
            row->setVisible(true);
        }
    }
    pageText_->setValue(std::to_string(currentPageNum_) + "/" + std::to_string(totalPageCount_));
}

void AllFamilyUI::clickPageUpBtnPic() {
    if (currentPageNum_ > 1) {
        --currentPageNum_;
        showPage();
    }
}

void AllFamilyUI::clickPageDownBtnPic() {
    // Before the first list both numbers are 0, so neither page button does anything.
    if (currentPageNum_ < totalPageCount_) {
        ++currentPageNum_;
        showPage();
    }
}

void AllFamilyUI::choose(const AllFamilyCellUI& row, const std::string& event) {
    // A row that was never filled has no record, and then no event is raised. The id is stored
    // first because listeners read it through getOptionFid while the event is being dispatched.
    if (const auto& record = row.getZadoFamilyEntity()) {
        optionFid_ = record->getId();
        dispatchEvent(event);
    }
}

void AllFamilyUI::showApplyOrRevokeBtn(const std::string& flag, const std::string& fid) {
    for (const auto& row : familyUIList_) {
        // Rows are compared by family id, and the null test skips those not yet filled. The row
        // then updates both its buttons and the shared record.
        if (row->getZadoFamilyEntity() && row->getZadoFamilyEntity()->getId() == fid) {
            row->showApplyOrRevokeBtn(flag);
            return;
        }
    }
}

}  // namespace zado::ui::community
