#include "zado/ui/table/FZKickNameTextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/tablechat/HtmlLine.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::table {
namespace {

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
    std::string inner;
    if (!seatLabel.empty()) {
        inner += tablechat::HtmlLine::font("#FFFFFF", "32", "(" + seatLabel + ")");
    }
    inner += tablechat::HtmlLine::font("#FFFF00", "32", shown(familyNickname));
    inner += tablechat::HtmlLine::font("#FFFFFF", "32", shown(userName));
    field_->setHtmlText(tablechat::HtmlLine::paragraph(inner));
}

}  // namespace zado::ui::table
