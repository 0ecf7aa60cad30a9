/*
 * Shows a kick row's text as one HTML paragraph with a colour for each part. Both names pass
 * through shown before they enter the markup.
 */
#include "zado/ui/table/FZKickNameTextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::table {
namespace {

// Converts to HTML first and filters the result, so the filter works on the converted text.
std::string shown(const std::string& text) {
    return util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(text));
}

}  // namespace

FZKickNameTextUI::FZKickNameTextUI()
    : field_(shell::DialogParts::lineText(0xFFFFFF, 32, platform::TextAlign::Left, 573, 60)) {
    field_->setName("nameText");
    field_->setMouseEnabled(false);
    addChild(field_);
}

void FZKickNameTextUI::setText(const std::string& familyNickname, const std::string& userName,
                               const std::string& seatLabel) {
    field_->setText("");
    // Label "3" becomes "(3)"; an empty label leaves no bare parentheses.
    const std::string seat = seatLabel.empty() ? "" : "(" + seatLabel + ")";
    const std::string family = shown(familyNickname);
    const std::string name = shown(userName);
    field_->setHtmlText(tablechat::ChatLineMarkup::paragraph(
        {{"#FFFFFF", seat}, {"#FFFF00", family}, {"#FFFFFF", name}}, "32"));
}

}  // namespace zado::ui::table
