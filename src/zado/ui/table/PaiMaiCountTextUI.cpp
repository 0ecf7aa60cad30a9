#include "zado/ui/table/PaiMaiCountTextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::table {
namespace {

platform::TextFormat numberFormat() {
    platform::TextFormat format =
        shell::DialogParts::format(0x20DEE4, 16, platform::TextAlign::Center);
    format.font = "宋体";
    format.bold = true;
    return format;
}

}  // namespace

PaiMaiCountTextUI::PaiMaiCountTextUI()
    : number_(std::make_shared<StatusTextUI>(numberFormat(), 24, 20)) {
    shell::NamedSymbol::place(*this, "PaiMaiZhongPic");
    number_->setPosition(90, -2);
    addChild(number_);
}

void PaiMaiCountTextUI::setUIText(int place) {
    number_->setUIText(std::to_string(place));
}

}  // namespace zado::ui::table
