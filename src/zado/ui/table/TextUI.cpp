/*
 * Builds the line as one HTML paragraph of three coloured runs at size 24, so a single text field
 * holds title, nickname and value.
 */
#include "zado/ui/table/TextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"

namespace zado::ui::table {

TextUI::TextUI()
    : field_(shell::DialogParts::lineText(0xFFFFFF, 24, platform::TextAlign::Left, 250, 35)) {
    field_->setName("lineText");
    field_->setMouseEnabled(false);
    addChild(field_);
}

void TextUI::setText(const std::string& title, const std::string& value,
                     const std::string& familyNickname) {
    // An empty nickname gives an empty run, so no lone "-" stands before the value.
    const std::string family = familyNickname.empty() ? "" : familyNickname + "-";
    field_->setHtmlText(tablechat::ChatLineMarkup::paragraph(
        {{"#00FFE4", title}, {"#FFFF00", family}, {"#FFFFFF", value}}, "24"));
}

}  // namespace zado::ui::table
