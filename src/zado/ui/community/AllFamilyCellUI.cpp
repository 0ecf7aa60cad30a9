/*
 * Builds one list row with six value texts and two buttons in the same place, then fills it from a
 * family record on each showFamilyInfo. The record's apply flag decides which button shows, and a
 * change of flag is written back to the record before the buttons follow it. A tap only raises an
 * event; the listener decides what happens to the application.
 */
#include "zado/ui/community/AllFamilyCellUI.h"

#include <utility>

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/util/NumberText.h"

namespace zado::ui::community {
namespace {

constexpr double kTextHeight = 20;
constexpr double kTextTop = 2;
constexpr double kButtonLeft = 392;
constexpr double kFrameWidth = 446;
constexpr int kLastSpecialRank = 3;

}  // namespace

AllFamilyCellUI::AllFamilyCellUI(int index) : index_(index) {
    setName("allFamilyCell");
    FamilyArt::place(*this, "FamilyListCellFramePic", 0, 0, kFrameWidth, kHeight - 1);
    double left = 0;
    // Each column starts where the one before ends: 0, 42, 88, 170, 257 and 297. The last ends at
    // 385, just left of the buttons at 392.
    for (std::size_t column = 0; column < texts_.size(); ++column) {
        texts_[column] = std::make_shared<FamilyListValueTextUI>(kWidths[column], kTextHeight);
        texts_[column]->setPosition(left, kTextTop);
        addChild(texts_[column]);
        left += kWidths[column];
    }
    applyBtn_ = FamilyArt::button(
        *this, "ApplyBtnPic", kButtonLeft, 1,
        [this] { dispatchEvent(FamilyScreen::Events::kApplyJoin); }, taps_.emplace_back());
    cancelBtn_ = FamilyArt::button(
        *this, "CancelBtnPic", kButtonLeft, 1,
        [this] { dispatchEvent(FamilyScreen::Events::kRevokeApply); }, taps_.emplace_back());
    // Both stay hidden until a record is shown, as the flag that chooses between them comes with
    // it.
    applyBtn_->setVisible(false);
    cancelBtn_->setVisible(false);
}

void AllFamilyCellUI::showFamilyInfo(std::shared_ptr<entity::ZadoFamilyEntity> record,
                                     bool haveFamily) {
    record_ = std::move(record);
    const int rank =
        util::NumberText::toInt32(util::NumberText::toNumber(record_->getFamilyorder()));
    // Ranks 1 to 3 take the special style; 0, negative ranks and 4 upwards take the normal one.
    // Both branches set a style because the row is reused for other families.
    if (rank >= 1 && rank <= kLastSpecialRank) {
        texts_[0]->setSpecialOrder();
    } else {
        texts_[0]->setNormalOrder();
    }
    // The order must match kWidths and the captions above the list, since the column index alone
    // ties them together.
    const std::string* values[] = {&record_->getFamilyorder(), &record_->getFamilynickname(),
                                   &record_->getFamilyname(),  &record_->getFamilyleadername(),
                                   &record_->getMembercount(), &record_->getStrength()};
    for (std::size_t column = 0; column < texts_.size(); ++column) {
        texts_[column]->setValue(*values[column]);
    }
    if (haveFamily) {
        applyBtn_->setVisible(false);
        cancelBtn_->setVisible(false);
    } else {
        showApplyOrRevokeBtn(record_->getApplyFlag());
    }
}

void AllFamilyCellUI::showApplyOrRevokeBtn(const std::string& flag) {
    // Keeping the flag in the record lets a later showFamilyInfo with the same record choose the
    // same button again.
    if (record_) {
        record_->setApplyFlag(flag);
    }
    applyBtn_->setVisible(flag == "0");
    cancelBtn_->setVisible(flag != "0");
}

}  // namespace zado::ui::community
