#include "zado/ui/shop/ShopCellUI.h"

namespace zado::ui::shop {

ShopCellUI::ShopCellUI(int index, const std::string& name, platform::EventLoop& loop)
    : wardrobe::ItemCellUI(index, name, loop), gouMai_(std::make_shared<GouMaiBtnUI>(index)) {
    gouMai_->setPosition(kBuyX, kBuyY);
    tip_->setPosition(kTipX, kTipY);
    // The tip shows while a finger is held on the picture: the finger's tap still reaches
    // the picture beneath.
    tip_->setMouseEnabled(false);
    tip_->setMouseChildren(false);
}

void ShopCellUI::placeRecord(const std::string& itemName) {
    placePictureAndName(itemName);
    addChild(gouMai_);
}

void ShopCellUI::showTip(std::string_view text) {
    removeTip();
    tip_->setUIText(text);
    addChild(tip_);
}

void ShopCellUI::removeTip() {
    tip_->clearText();
    removeIfShown(*tip_);
}

}  // namespace zado::ui::shop
