#include "zado/ui/community/FamilyTextValueUI.h"

#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {

FamilyTextValueUI::FamilyTextValueUI(double width, double height, platform::TextAlign align)
    : text_(FamilyArt::lineText(FamilyArt::kWhite, align, width, height)) {
    setMouseEnabled(false);
    addChild(text_);
}

void FamilyTextValueUI::setValue(std::string_view value) {
    text_->setText(value);
}

}  // namespace zado::ui::community
