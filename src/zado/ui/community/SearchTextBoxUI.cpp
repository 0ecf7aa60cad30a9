/*
 * Builds the search field once in the constructor; the class's text accessors work directly on
 * that TextField, so no second copy of the text has to be kept in step.
 */
#include "zado/ui/community/SearchTextBoxUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::community {
namespace {

constexpr uint32_t kBox = 0x2B3160;
constexpr uint32_t kFrame = 0x9AA4D6;

}  // namespace

SearchTextBoxUI::SearchTextBoxUI() {
    field_->setName("familySearchText");
    // The Input type is what lets the user type here.
    field_->setType(platform::TextField::Type::Input);
    field_->setDefaultTextFormat(shell::DialogParts::format(FamilyArt::kWhite, FamilyArt::kTextSize,
                                                            platform::TextAlign::Left));
    field_->setWidth(97);
    field_->setHeight(20);
    field_->setMaxChars(kMaxChars);
    field_->setBackground(true);
    field_->setBackgroundColor(kBox);
    field_->setBorder(true);
    field_->setBorderColor(kFrame);
    addChild(field_);
}

}  // namespace zado::ui::community
