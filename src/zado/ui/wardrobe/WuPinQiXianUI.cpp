/*
 * Turns an item's date string into a title line and a date line, choosing both by whether the
 * string equals the permanent date.
 */
#include "zado/ui/wardrobe/WuPinQiXianUI.h"

#include "zado/entity/GeRenXingXiangEntity.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::wardrobe {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kTextSize = 20;

std::shared_ptr<platform::TextField> line() {
    return shell::DialogParts::lineText(kWhite, kTextSize, platform::TextAlign::Left,
                                        WuPinQiXianUI::kLineWidth, WuPinQiXianUI::kLineHeight);
}

}  // namespace

WuPinQiXianUI::WuPinQiXianUI() : title_(line()), date_(line()) {
    addChild(title_);
    // Puts the date directly under the title, at y 27.
    date_->setY(kLineHeight);
    addChild(date_);
}

void WuPinQiXianUI::setUIText(std::string_view itemDate) {
    if (itemDate == entity::GeRenXingXiangEntity::PERMANENT_DATE) {
        title_->setText(PERMANENT_TITLE);
        date_->setText(PERMANENT_TEXT);
        return;
    }
    title_->setText(UNTIL_TITLE);
    // Keeps what precedes the first blank: "D T" has it at 1 and gives "D". The npos test matters,
    // because substr(0, npos) would return the whole text.
    const std::size_t blank = itemDate.find(' ');
    date_->setText(blank == std::string_view::npos ? std::string_view()
                                                   : itemDate.substr(0, blank));
}

}  // namespace zado::ui::wardrobe
