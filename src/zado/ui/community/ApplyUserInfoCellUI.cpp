/*
 * Shows one applicant in a row whose tick is made of two boxes in the same place, one visible at a
 * time. A tap on either box and the public choseThis and cancelThis all end in showTick, so the
 * flag and the picture change together. The agree and refuse buttons raise events without naming
 * the applicant; a listener reads the record from the row.
 */
#include "zado/ui/community/ApplyUserInfoCellUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"

namespace zado::ui::community {
namespace {

constexpr double kTextHeight = 22;
constexpr double kBoxTop = 3;
constexpr double kNameLeft = 24;
constexpr double kNameWidth = 72;
constexpr double kGradeWidth = 68;
constexpr double kScoreWidth = 88;
// The texts end at 24 + 72 + 68 + 88 = 252, which puts the agree button at 260 and the refuse
// button at 316.
constexpr double kAgreeLeft = kNameLeft + kNameWidth + kGradeWidth + kScoreWidth + 8;
constexpr double kRefuseLeft = kAgreeLeft + 56;

}  // namespace

ApplyUserInfoCellUI::ApplyUserInfoCellUI()
    : name_(std::make_shared<FamilyVerifyApplyTextUI>(kNameWidth, kTextHeight,
                                                      platform::TextAlign::Left)),
      grade_(std::make_shared<FamilyVerifyApplyTextUI>(kGradeWidth, kTextHeight)),
      score_(std::make_shared<FamilyVerifyApplyTextUI>(kScoreWidth, kTextHeight)) {
    setName("applyUserInfoCell");
    box_ = FamilyArt::button(
        *this, "ChoseBoxBtnPic", 0, kBoxTop, [this] { choseThis(); }, taps_.emplace_back());
    tickedBox_ = FamilyArt::button(
        *this, "ChoseBoxSelectBtnPic", 0, kBoxTop, [this] { cancelThis(); }, taps_.emplace_back());
    name_->setPosition(kNameLeft, 0);
    grade_->setPosition(kNameLeft + kNameWidth, 0);
    score_->setPosition(kNameLeft + kNameWidth + kGradeWidth, 0);
    for (const auto* text : {&name_, &grade_, &score_}) {
        addChild(*text);
    }
    FamilyArt::button(
        *this, "AgreeBtn", kAgreeLeft, 0,
        [this] { dispatchEvent(FamilyScreen::Events::kAgreeApply); }, taps_.emplace_back());
    FamilyArt::button(
        *this, "RefuseBtn", kRefuseLeft, 0,
        [this] { dispatchEvent(FamilyScreen::Events::kRefuseApply); }, taps_.emplace_back());
    // Hides the ticked box, so that the row starts with a single box in view.
    showTick(false);
}

void ApplyUserInfoCellUI::showApplyUserInfo(const entity::ZadoFamilyApplyEntity& record) {
    // Without this, a tick set for the previous applicant would carry over to the new one when the
    // row is reused.
    cancelThis();
    // The row keeps its own copy, so the caller's record need not outlive this call.
    record_ = record;
    name_->setValue(record.getNickname());
    // Both texts come from the same field: its number is turned into a grade title here, and the
    // field itself is shown as the score.
    grade_->setValue(util::GradeCount::getGradeName(util::NumberText::toNumber(record.getGrade())));
    score_->setValue(record.getGrade());
}

void ApplyUserInfoCellUI::choseThis() {
    showTick(true);
}

void ApplyUserInfoCellUI::cancelThis() {
    showTick(false);
}

void ApplyUserInfoCellUI::showTick(bool ticked) {
    chosenFlag_ = ticked;
    box_->setVisible(!ticked);
    tickedBox_->setVisible(ticked);
}

}  // namespace zado::ui::community
