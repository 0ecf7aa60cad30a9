#include "zado/ui/wardrobe/XingXiangItemUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/entity/WuPinPicture.h"

namespace zado::ui::wardrobe {

XingXiangItemUI::XingXiangItemUI(int index)
    : background_(platform::ArtLibrary::create("XingXiangItemBGPic")),
      wuPinPic_(std::make_shared<LoaderPicturesUI>(index)),
      name_(std::make_shared<WuPinMingChengUI>()),
      miaoShuBG_(platform::ArtLibrary::create("MiaoShuBGPic")),
      miaoShu_(std::make_shared<WuPinMiaoShuUI>()),
      qiXian_(std::make_shared<WuPinQiXianUI>()) {
    setName("XingXiangItemUI" + std::to_string(index));
    background_->setWidth(kWidth);
    background_->setHeight(kHeight);
    addChild(background_);
    wuPinPic_->setPosition(kPictureX, kPictureY);
    wuPinPic_->setScale(kPictureScale, kPictureScale);
    name_->setPosition(kTextX, kNameY);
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
    name_->setUIText(item.name);
    qiXian_->setUIText(item.itemDate);
    miaoShu_->setUIText(item.description);
    addChild(wuPinPic_);
    addChild(name_);
    showItem(cdnUrl);
}

void XingXiangItemUI::showItem(const std::string& cdnUrl) {
    const auto picture = wpId_ != 0
                             ? entity::WuPinPicture::of(cdnUrl, itemTemp_, yuanXing_, itemNumber_)
                             : std::nullopt;
    if (picture) {
        wuPinPic_->showPictures(picture->url, picture->storeName);
        return;
    }
    // A late answer to an earlier request must not show another item's picture here.
    wuPinPic_->removeByteLoader();
    wuPinPic_->removePicture();
}

void XingXiangItemUI::removeAllPic() {
    for (const auto& view : {std::shared_ptr<platform::DisplayObject>(wuPinPic_),
                             std::shared_ptr<platform::DisplayObject>(name_), miaoShuBG_,
                             std::shared_ptr<platform::DisplayObject>(miaoShu_),
                             std::shared_ptr<platform::DisplayObject>(qiXian_)}) {
        removeIfShown(view);
    }
}

void XingXiangItemUI::showMiaoShu() {
    addChild(miaoShuBG_);
    addChild(miaoShu_);
    addChild(qiXian_);
}

void XingXiangItemUI::removeMiaoShuBGPic() {
    removeIfShown(miaoShuBG_);
    removeIfShown(miaoShu_);
    removeIfShown(qiXian_);
}

void XingXiangItemUI::removeIfShown(const std::shared_ptr<platform::DisplayObject>& view) {
    if (view->parent() == this) {
        removeChild(view.get());
    }
}

}  // namespace zado::ui::wardrobe
