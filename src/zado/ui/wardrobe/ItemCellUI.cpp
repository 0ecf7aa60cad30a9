/*
 * Builds a grid cell round a background that stays put, and gives derived cells the steps to fill
 * and strip the rest. Placing the picture view with its name and asking for the picture's bytes
 * are separate calls.
 */
#include "zado/ui/wardrobe/ItemCellUI.h"

#include "platform/art/ArtLibrary.h"

namespace zado::ui::wardrobe {

ItemCellUI::ItemCellUI(int index, const std::string& name, platform::EventLoop& loop)
    : background_(platform::ArtLibrary::create("XingXiangItemBGPic")),
      wuPinPic_(std::make_shared<LoaderPicturesUI>(index, loop)),
      name_(std::make_shared<WuPinMingChengUI>()) {
    setName(name);
    background_->setWidth(kWidth);
    background_->setHeight(kHeight);
    addChild(background_);
    wuPinPic_->setPosition(kPictureX, kPictureY);
    wuPinPic_->setScale(kPictureScale, kPictureScale);
    name_->setPosition(kTextX, kNameY);
}

void ItemCellUI::removeAllPic() {
    // Counting down keeps the indexes still to visit valid after a removal: with the background at
    // 0 and two more children, 2 goes first, then 1.
    for (std::size_t i = numChildren(); i-- > 0;) {
        if (children()[i] != background_) {
            removeChildAt(i);
        }
    }
}

void ItemCellUI::placePictureAndName(const std::string& itemName) {
    name_->setUIText(itemName);
    addChild(wuPinPic_);
    addChild(name_);
}

void ItemCellUI::requestPicture(const std::optional<entity::WuPinPicture>& picture) {
    if (picture) {
        wuPinPic_->showPictures(picture->url, picture->storeName);
        return;
    }
    wuPinPic_->removePicture();
}

void ItemCellUI::removeIfShown(const platform::DisplayObject& view) {
    if (view.parent() == this) {
        removeChild(&view);
    }
}

}  // namespace zado::ui::wardrobe
