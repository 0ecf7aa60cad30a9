/*
 * Wraps one text field as the notice box and switches it between typing and display. The
 * constructor sets up the look and size once; afterwards only the mode calls change how the field
 * behaves.
 */
#include "zado/ui/community/FamilyNoticeTextUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::community {
namespace {

constexpr uint32_t kPaper = 0xF4F1E6;

}  // namespace

FamilyNoticeTextUI::FamilyNoticeTextUI() {
    field_->setName("familyNoticeText");
    field_->setDefaultTextFormat(shell::DialogParts::format(FamilyArt::kBlack, FamilyArt::kTextSize,
                                                            platform::TextAlign::Left));
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setWidth(kWidth);
    field_->setHeight(kHeight);
    field_->setMaxChars(kMaxChars);
    field_->setBackground(true);
    field_->setBackgroundColor(kPaper);
    addChild(field_);
    // Starts in display mode, so typing needs an explicit setFormatInput first.
    setFormatNotInput();
}

// Sets the same three properties that setFormatNotInput turns back; a property added to one
// belongs in the other too, or it outlasts the mode.
void FamilyNoticeTextUI::setFormatInput() {
    field_->setType(platform::TextField::Type::Input);
    field_->setSelectable(true);
    field_->setMouseEnabled(true);
}

void FamilyNoticeTextUI::setFormatNotInput() {
    field_->setType(platform::TextField::Type::Dynamic);
    field_->setSelectable(false);
    field_->setMouseEnabled(false);
}

}  // namespace zado::ui::community
