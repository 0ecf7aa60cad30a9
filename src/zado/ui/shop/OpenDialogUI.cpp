/*
 * Builds the outfit buy dialog from the shared dialog parts and refills it for each item. A refill
 * goes through fillForItem, which adds the option rows, and then either shows those rows or puts a
 * not-for-sale line in their place.
 */
#include "zado/ui/shop/OpenDialogUI.h"

namespace zado::ui::shop {
namespace {

constexpr double kLabelWidth = 150;
constexpr double kLabelHeight = 30;
constexpr double kLabelSize = 20;

}  // namespace

OpenDialogUI::OpenDialogUI(platform::EventLoop& loop)
    : ShopDialogUI("OpenDialogUI", "GouMaiBGPic", loop),
      jiaGe_(label(kLabelWidth, kLabelHeight, kLabelSize)) {
    picture_->setScale(kPictureScaleX, kPictureScaleY);
    place(*jiaGe_, kOptionsX, kOptionsY);
    placeButtons();
    // jiaGe_ is left out here because it goes on only for an item without options.
    addParts({picture_, name_, confirm_, cancel_, options_});
}

void OpenDialogUI::showGouMaiDialog(const entity::GameItemsEntity& item,
                                    const std::string& cdnUrl) {
    if (!fillForItem(item, cdnUrl)) {
        return;
    }
    // The label may still be up from an earlier item that had no options.
    removeIfShown(*jiaGe_);
    // Choosing among no rows leaves -1, not the option of an earlier item.
    options_->showAllRadioBtn();
    if (options_->getAllRadioBtnCellList() == 0) {
        jiaGe_->setText(NOT_FOR_SALE);
        addChild(jiaGe_);
    }
}

}  // namespace zado::ui::shop
