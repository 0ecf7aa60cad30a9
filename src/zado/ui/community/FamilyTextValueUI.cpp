/*
 * Builds a single text field in the requested size and alignment, then passes values straight to
 * it as plain text.
 */
#include "zado/ui/community/FamilyTextValueUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::community {

FamilyTextValueUI::FamilyTextValueUI(double width, double height, platform::TextAlign align,
                                     double size, bool bold)
    : text_(shell::DialogParts::lineText(FamilyArt::kWhite, size, align, width, height)) {
    if (bold) {
        // This is a local copy, so the bold flag has no effect until the format is handed back.
        platform::TextFormat format = text_->defaultTextFormat();
        format.bold = true;
        text_->setDefaultTextFormat(format);
    }
    setMouseEnabled(false);
    addChild(text_);
}

void FamilyTextValueUI::setValue(std::string_view value) {
    text_->setText(value);
}

}  // namespace zado::ui::community
