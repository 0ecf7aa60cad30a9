#include "zado/ui/tablechat/ViewPresentAccepterCellUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"

namespace zado::ui::tablechat {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kFontSize = 32;
constexpr double kTextWidth = 573;
constexpr double kTextHeight = 60;
constexpr double kTextX = 5;
constexpr double kTextY = 25;
constexpr int kTwoDigits = 10;

}  // namespace

ViewPresentAccepterCellUI::ViewPresentAccepterCellUI()
    : background_(platform::ArtLibrary::create("ViewAccepterCellBGPic")),
      text_(shell::DialogParts::lineText(kWhite, kFontSize, platform::TextAlign::Center, kTextWidth,
                                         kTextHeight)) {
    setName("viewPresentAccepterCellUI");
    setMouseChildren(false);
    background_->setName("ViewAccepterCellBGPic");
    text_->setName("viewPresentAccepterTextUI");
    text_->setPosition(kTextX, kTextY);
    addChild(text_);
    showViewAccepterCellBGPic();
}

void ViewPresentAccepterCellUI::setPlayerNumberAndName(const std::string& number,
                                                       const std::string& name) {
    selNumber_ = number;
    selName_ = name;
    text_->setText(rowText(number, name));
}

void ViewPresentAccepterCellUI::showViewAccepterCellBGPic() {
    if (background_->parent() != this) {
        addChildAt(background_, 0);
    }
}

void ViewPresentAccepterCellUI::initSelInfo() {
    selNumber_.clear();
    selName_.clear();
}

std::string ViewPresentAccepterCellUI::rowText(std::string_view number, std::string_view name) {
    std::string seat;
    if (!number.empty()) {
        const int64_t shown = int64_t{util::NumberText::leadingInt(number)} + 1;
        seat = (shown < kTwoDigits ? "(0" : "(") + std::to_string(shown) + ")";
    }
    return seat + util::ChatUtil::getChatToFilter(name);
}

}  // namespace zado::ui::tablechat
