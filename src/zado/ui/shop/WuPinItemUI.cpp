/*
 * Fills one outfit cell of the shop's grid from a record. setWuPin clears the old pictures, stores
 * the record's fields, places its parts and then asks for the picture; showImage works from the
 * stored fields alone, so it can repeat the request later.
 */
#include "zado/ui/shop/WuPinItemUI.h"

#include "zado/entity/WuPinPicture.h"

namespace zado::ui::shop {

WuPinItemUI::WuPinItemUI(int index, platform::EventLoop& loop)
    : ShopCellUI(index, "WuPinItemUI" + std::to_string(index), loop),
      zengSong_(std::make_shared<ZengSongBtnUI>(index)) {
    zengSong_->setPosition(kGiveX, kGiveY);
}

void WuPinItemUI::setWuPin(int biaoId, const std::string& itemType, int yuanXing, int itemNumber,
                           const std::string& itemName, const std::string& cdnUrl,
                           const std::string& shuoMing) {
    removeAllPic();
    shuoMing_ = shuoMing;
    biaoId_ = biaoId;
    itemType_ = itemType;
    yuanXing_ = yuanXing;
    itemNumber_ = itemNumber;
    placeRecord(itemName);
    // Giving opens from the cell itself, over the picture's lower half.
    addChild(zengSong_);
    // Comes after the fields are stored, since the request is built from them.
    showImage(cdnUrl);
}

void WuPinItemUI::showImage(const std::string& cdnUrl) {
    // Id 0 still reaches requestPicture, as nullopt.
    requestPicture(biaoId_ != 0
                       ? entity::WuPinPicture::of(cdnUrl, itemType_, yuanXing_, itemNumber_)
                       : std::nullopt);
}

}  // namespace zado::ui::shop
