#include "zado/ui/table/TextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/tablechat/HtmlLine.h"

namespace zado::ui::table {

TextUI::TextUI()
    : field_(shell::DialogParts::lineText(0xFFFFFF, 24, platform::TextAlign::Left, 250, 35)) {
    field_->setName("lineText");
    field_->setMouseEnabled(false);
    addChild(field_);
}

void TextUI::setText(const std::string& title, const std::string& value,
                     const std::string& familyNickname) {
    const std::string family = familyNickname.empty() ? "" : familyNickname + "-";
    field_->setHtmlText(
        tablechat::HtmlLine::paragraph(tablechat::HtmlLine::font("#00FFE4", "24", title) +
                                       tablechat::HtmlLine::font("#FFFF00", "24", family) +
                                       tablechat::HtmlLine::font("#FFFFFF", "24", value)));
}

}  // namespace zado::ui::table
