/*
 * Builds a badge from a tag and a number, the number added last so that it draws above the tag.
 */
#include "zado/ui/table/PaiMaiCountTextUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {

PaiMaiCountTextUI::PaiMaiCountTextUI() : tag_(platform::ArtLibrary::create("PaiMaiZhongPic")) {
    tag_->setName("PaiMaiZhongPic");
    addChild(tag_);
    platform::TextFormat format =
        shell::DialogParts::format(kNumberColor, kNumberSize, platform::TextAlign::Center);
    format.font = "宋体";
    format.bold = true;
    number_->setName("paiMaiCountNumber");
    TableViews::plainLabel(*number_, format, kNumberWidth, kNumberHeight);
    // The number's box spans x 90 to 114 and starts 2 px above the badge's origin.
    number_->setPosition(kNumberX, kNumberY);
    addChild(number_);
    TableViews::letTapsThrough(*this);
}

void PaiMaiCountTextUI::setUIText(int place) {
    // The place is written as it comes, 0 and negative values included; hiding the badge is left
    // to the caller.
    number_->setText(std::to_string(place));
}

}  // namespace zado::ui::table
