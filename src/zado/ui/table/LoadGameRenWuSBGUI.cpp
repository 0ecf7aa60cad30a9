/*
 * Remembers which picture was asked for and keeps the holder hidden until onPictureShown reveals
 * it.
 */
#include "zado/ui/table/LoadGameRenWuSBGUI.h"

namespace zado::ui::table {

LoadGameRenWuSBGUI::LoadGameRenWuSBGUI(platform::EventLoop& loop)
    : LoadPictureUI("seat background refused", loop) {
    setVisible(false);
    setCacheAsBitmap(true);
}

void LoadGameRenWuSBGUI::showRenWuBG(const std::string& url, const std::string& storeName) {
    // Must come before the fields are filled, for it clears both.
    removeLoader();
    url_ = url;
    storeName_ = storeName;
    showPicture(url, storeName);
}

void LoadGameRenWuSBGUI::removeLoader() {
    removePicture();
    url_.clear();
    storeName_.clear();
    setVisible(false);
}

}  // namespace zado::ui::table
