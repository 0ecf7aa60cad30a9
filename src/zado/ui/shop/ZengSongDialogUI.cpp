/*
 * Lays out the give dialog once, adding a receiver field to the parts shared through ShopDialogUI,
 * and refills it for each item shown.
 */
#include "zado/ui/shop/ZengSongDialogUI.h"

namespace zado::ui::shop {

ZengSongDialogUI::ZengSongDialogUI(platform::EventLoop& loop)
    : ShopDialogUI("ZengSongDialogUI", "ZengSongBGPic", loop),
      userName_(inputField("DialogUserNameUI", kNameFieldWidth, kNameChars)) {
    place(*userName_, kOptionsX, kBelowOptionsY);
    placeButtons();
    addParts({picture_, name_, options_, userName_, confirm_, cancel_});
}

void ZengSongDialogUI::showZengSongDialog(const entity::GameItemsEntity& item,
                                          const std::string& cdnUrl) {
    // The receiver typed before stays.
    if (fillForItem(item, cdnUrl)) {
        // Reached only when fillForItem reports true; otherwise the options are left alone.
        options_->showAllRadioBtn();
    }
}

}  // namespace zado::ui::shop
