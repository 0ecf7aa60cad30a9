/*
 * Keeps one item's fields and shows its picture and name, while the description and validity are
 * filled in at once but stay undisplayed until showMiaoShu adds them.
 */
#include "zado/ui/wardrobe/XingXiangItemUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/entity/WuPinPicture.h"

namespace zado::ui::wardrobe {

XingXiangItemUI::XingXiangItemUI(int index, platform::EventLoop& loop)
    : ItemCellUI(index, "XingXiangItemUI" + std::to_string(index), loop),
      miaoShuBG_(platform::ArtLibrary::create("MiaoShuBGPic")),
      miaoShu_(std::make_shared<WuPinMiaoShuUI>()),
      qiXian_(std::make_shared<WuPinQiXianUI>()) {
    // Centres the background in the cell; art wider than the cell would get a negative x and
    // overhang both sides equally.
    miaoShuBG_->setPosition((kWidth - miaoShuBG_->width()) / 2, kMiaoShuBGY);
    miaoShu_->setPosition(kTextX, kMiaoShuY);
    qiXian_->setPosition(kTextX, kQiXianY);
}

void XingXiangItemUI::setItem(const Item& item, const std::string& cdnUrl) {
    removeAllPic();
    wpId_ = item.id;
    itemTemp_ = item.itemType;
    yuanXing_ = item.yuanXing;
    itemNumber_ = item.itemNumber;
    qiXian_->setUIText(item.itemDate);
    miaoShu_->setUIText(item.description);
    placePictureAndName(item.name);
    showItem(cdnUrl);
}

void XingXiangItemUI::showItem(const std::string& cdnUrl) {
    // Works from the stored fields, so setItem must store them before calling it. Id 0 asks for no
    // picture, whatever the other fields hold.
    requestPicture(wpId_ != 0 ? entity::WuPinPicture::of(cdnUrl, itemTemp_, yuanXing_, itemNumber_)
                              : std::nullopt);
}

void XingXiangItemUI::showMiaoShu() {
    // The background goes in first, so that both texts lie over it.
    addChild(miaoShuBG_);
    addChild(miaoShu_);
    addChild(qiXian_);
}

void XingXiangItemUI::removeMiaoShuBGPic() {
    removeIfShown(*miaoShuBG_);
    removeIfShown(*miaoShu_);
    removeIfShown(*qiXian_);
}

}  // namespace zado::ui::wardrobe
