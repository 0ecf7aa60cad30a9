/*
 * Builds the parts of a wedding hall cell once, then shows or hides them by adding them to the
 * cell and taking them off. The id and the children change together: init sets kNoCouple and
 * empties the cell, and setCellInfo goes through init before it fills in a row. A tap on the
 * blessing button raises an event on the cell itself, whose listener can read the couple's id and
 * names through the getters.
 */
#include "zado/ui/community/HunLiDianTangInfoCellUI.h"

#include <string_view>

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/HunLiDianTangScreen.h"
#include "zado/ui/community/HunLiDianTangText.h"
#include "zado/ui/community/PostCellUI.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"

namespace zado::ui::community {
namespace {

constexpr double kSideWidth = 80;
// Left edge of a 76-wide column centred in the cell: (224 - 76) / 2 = 74.
constexpr double kMiddleX = (HunLiDianTangInfoCellUI::kWidth - 76) / 2;
constexpr double kFigureY = 20;
constexpr double kGradeScale = 0.5;
constexpr double kGradeY = 22;

}  // namespace

HunLiDianTangInfoCellUI::HunLiDianTangInfoCellUI(
    const std::shared_ptr<killrw::RenWuUtil>& renWuUtil, platform::EventLoop& loop)
    : womenFigure_(std::make_shared<wardrobe::RenWuUI>(renWuUtil, loop)),
      manFigure_(std::make_shared<wardrobe::RenWuUI>(renWuUtil, loop)),
      womenName_(std::make_shared<ForumTextUI>(HunLiDianTangText::kUserName)),
      manName_(std::make_shared<ForumTextUI>(HunLiDianTangText::kUserName)),
      zhuFuCount_(std::make_shared<ForumTextUI>(HunLiDianTangText::kZFCount)),
      date_(std::make_shared<ForumTextUI>(HunLiDianTangText::kDate)) {
    setName("HunLiDianTangInfoCellUI");
    heart_ = FamilyArt::place(*this, "HunLiDianTangXinPic", (kWidth - 26) / 2, 16, 26, 23);
    womenFigure_->setScale(kWomenFigureScale, kWomenFigureScale);
    womenFigure_->setPosition(26, kFigureY);
    manFigure_->setScale(kManFigureScale, kManFigureScale);
    manFigure_->setPosition(kWidth - 26 - 26, kFigureY + 6);
    for (const auto& figure : {womenFigure_, manFigure_}) {
        figure->setMouseEnabled(false);
        figure->setMouseChildren(false);
    }
    womenName_->setPosition(0, 0);
    manName_->setPosition(kWidth - kSideWidth, 0);
    womenGrade_->setScale(kGradeScale, kGradeScale);
    womenGrade_->setPosition(2, kGradeY);
    manGrade_->setScale(kGradeScale, kGradeScale);
    manGrade_->setPosition(kWidth - 24, kGradeY);
    zhuFuCount_->setPosition(kMiddleX, 40);
    date_->setPosition(kMiddleX, 56);
    sendZFBtn_ = FamilyArt::button(
        *this, "HunYinDianTangSendZFBtn", (kWidth - 64) / 2, 94,
        [this] { dispatchEvent(HunLiDianTangScreen::Events::kSendZF); }, tap_, 64, 22);
    // The heart and the button were put on the cell while being built; this takes them off, so a
    // new cell starts empty.
    init();
}

void HunLiDianTangInfoCellUI::init() {
    id_ = kNoCouple;
    // The parts live on in the member pointers, which is why setCellInfo can add them again
    // without rebuilding them.
    removeChildren();
}

// For a day, a blank and 10:20:30.5, the text from the point on is dropped and the blank splits
// the rest into the day and 10:20:30. Text after a second blank is left out, and two blanks in a
// row leave the second line empty.
std::string HunLiDianTangInfoCellUI::dateLinesOf(const std::string& createtime) {
    const std::string_view whole = std::string_view(createtime).substr(0, createtime.find('.'));
    const std::size_t blank = whole.find(' ');
    if (blank == std::string_view::npos) {
        return std::string(whole) + "\n";
    }
    const std::string_view rest = whole.substr(blank + 1);
    return std::string(whole.substr(0, blank)) + "\n" + std::string(rest.substr(0, rest.find(' ')));
}

void HunLiDianTangInfoCellUI::setCellInfo(const std::string& cdnUrl,
                                          const entity::QingLvInfo& row) {
    // Clearing first matters for a row without a figure string: showFigure adds nothing then, and
    // the previous couple's figure would stay.
    init();
    id_ = row.id;
    addChild(heart_);
    showFigure(womenFigure_, cdnUrl, row.womenxingxiang);
    showFigure(manFigure_, cdnUrl, row.manxingxiang);
    womenName_->setValue(row.womenname);
    addChild(womenName_);
    manName_->setValue(row.manname);
    addChild(manName_);
    showGrade(*womenGrade_, row.womenwin, row.womenlose);
    addChild(womenGrade_);
    showGrade(*manGrade_, row.manwin, row.manlose);
    addChild(manGrade_);
    showZhufuCountText(row.wishcount);
    addChild(zhuFuCount_);
    date_->setValue(dateLinesOf(row.createtime));
    addChild(date_);
    addChild(sendZFBtn_);
}

void HunLiDianTangInfoCellUI::showFigure(const std::shared_ptr<wardrobe::RenWuUI>& figure,
                                         const std::string& cdnUrl, const std::string& xingxiang) {
    if (!xingxiang.empty()) {
        figure->createRenWu(cdnUrl, PostCellUI::partsOf(xingxiang));
        addChild(figure);
    }
}

void HunLiDianTangInfoCellUI::showGrade(shell::GradeIconUI& badge, const std::string& win,
                                        const std::string& lose) {
    // Wins of 10 and losses of 4 ask for the grade of 6; more losses than wins give a negative
    // number. The subtraction is done in double, so it cannot overflow an integer type.
    badge.showIcon(util::GradeCount::getGrade(
        util::NumberText::toWhole(win) - static_cast<double>(util::NumberText::toWhole(lose))));
}

void HunLiDianTangInfoCellUI::showZhufuCountText(const std::string& count) {
    zhuFuCount_->setValue(std::string(HunLiDianTangText::kZhuFuHead) + count);
}

}  // namespace zado::ui::community
