/*
 * Fills a shop cell with one prop card and reports taps on its picture and on its buy button as
 * two different events. setProp clears the cell, stores the card's values, places the parts and
 * then asks for the picture.
 */
#include "zado/ui/shop/PropCellUI.h"

#include "zado/ui/shop/ShopPictures.h"

namespace zado::ui::shop {

PropCellUI::PropCellUI(int index, platform::EventLoop& loop)
    : ShopCellUI(index, "PropCellUI" + std::to_string(index), loop) {
    taps_.push_back(getWuPinPic()->onTap([this] { dispatchEvent(Events::kPropSImg); }));
    taps_.push_back(getGouMaiBtn()->onTap([this] {
        // Stored before the event is raised, so that a listener can read it with getBuyIndex.
        buyIndex_ = getGouMaiBtn()->getIndex();
        dispatchEvent(Events::kBuyProp);
    }));
}

void PropCellUI::setProp(const std::string& cdnUrl, int biaoId, const std::string& propName,
                         int propType, int jiaGe1, int jiaGe2, int jiaGe3,
                         const std::string& propShuoMing) {
    removeAllPic();
    // Must be set before showSImage runs, which takes the id from this member.
    biaoId_ = biaoId;
    propName_ = propName;
    propType_ = propType;
    jiaGe1_ = jiaGe1;
    jiaGe2_ = jiaGe2;
    jiaGe3_ = jiaGe3;
    propShuoMing_ = propShuoMing;
    placeRecord(propName);
    showSImage(cdnUrl);
}

void PropCellUI::showSImage(const std::string& cdnUrl) {
    requestPicture(ShopPictures::propCell(cdnUrl, biaoId_));
}

}  // namespace zado::ui::shop
