#include "zado/ui/lobby/TongJiGradeUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

namespace {

constexpr double kBadgeScale = 2;
constexpr double kTitleTop = 64;
constexpr double kTitleHeight = 48;

}  // namespace

TongJiGradeUI::TongJiGradeUI()
    : title_(shell::DialogParts::lineText(0x5DFFFA, 34, platform::TextAlign::Center, kWidth,
                                          kTitleHeight)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    badge_->setName("gradeIcon");
    badge_->setScale(kBadgeScale, kBadgeScale);
    addChild(badge_);
    title_->setName("gradeName");
    title_->setY(kTitleTop);
    addChild(title_);
}

void TongJiGradeUI::setGrade(int grade, std::string_view gradeName) {
    badge_->showIcon(grade);
    // The badge's own origin is its top left, so it is centred by its drawn width.
    badge_->setX((kWidth - badge_->width()) / 2);
    title_->setText(gradeName);
}

}  // namespace zado::ui::lobby
