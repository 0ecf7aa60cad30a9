/*
 * Builds the description tip once, box art first so that the text lies above it; afterwards
 * setUIText only replaces the words.
 */
#include "zado/ui/shop/WuPinShuoMingDiaUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shop {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr double kTextSize = 12;

}  // namespace

WuPinShuoMingDiaUI::WuPinShuoMingDiaUI() {
    setName("WuPinShuoMingDiaUI");
    addChild(platform::ArtLibrary::create("WuPinShuoMingPic"));
    text_->setDefaultTextFormat(
        shell::DialogParts::format(kBlack, kTextSize, platform::TextAlign::Left));
    text_->setMultiline(true);
    text_->setWordWrap(true);
    text_->setSelectable(false);
    // Wrapping breaks lines at this fixed width: the text runs from x 8 to 75, whatever its
    // length.
    text_->setWidth(kTextWidth);
    text_->setHeight(kTextHeight);
    text_->setX(kTextX);
    addChild(text_);
}

void WuPinShuoMingDiaUI::setUIText(std::string_view uiText) {
    clearText();
    text_->setText(uiText);
}

}  // namespace zado::ui::shop
