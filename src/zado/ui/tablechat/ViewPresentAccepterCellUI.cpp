#include "zado/ui/tablechat/ViewPresentAccepterCellUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"

namespace zado::ui::tablechat {

ViewPresentAccepterCellUI::ViewPresentAccepterCellUI()
    : background_(platform::ArtLibrary::create("ViewAccepterCellBGPic")),
      field_(shell::DialogParts::lineText(0xFFFFFF, 32, platform::TextAlign::Center, 573, 60)) {
    background_->setName("ViewAccepterCellBGPic");
    field_->setName("nameText");
    field_->setMouseEnabled(false);
    addChild(field_);
}

void ViewPresentAccepterCellUI::setPlayerNumberAndName(const std::string& number,
                                                       const std::string& name) {
    number_ = number;
    name_ = name;
    std::string shown;
    if (!number.empty()) {
        const int seat = util::NumberText::leadingInt(number) + 1;
        shown = "(" + std::string(seat < 10 ? "0" : "") + std::to_string(seat) + ")";
    }
    field_->setText(shown + util::ChatUtil::getChatToFilter(name));
}

void ViewPresentAccepterCellUI::showViewAccepterCellBGPic() {
    addChildAt(background_, 0);
}

}  // namespace zado::ui::tablechat
