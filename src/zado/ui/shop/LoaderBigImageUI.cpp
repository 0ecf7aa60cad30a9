/*
 * Stretches a picture to the requested size once it is shown, or leaves it at its own size unless
 * both dimensions have been given.
 */
#include "zado/ui/shop/LoaderBigImageUI.h"

namespace zado::ui::shop {

LoaderBigImageUI::LoaderBigImageUI(platform::EventLoop& loop)
    : shell::LoadPictureUI("big item picture refused", loop) {
    setName("LoaderBigImageUI");
}

// Only stores the size; it takes effect when onPictureShown next runs.
void LoaderBigImageUI::setSize(double imgWidth, double imgHeight) {
    imgWidth_ = imgWidth;
    imgHeight_ = imgHeight;
}

void LoaderBigImageUI::onPictureShown() {
    if (imgWidth_ != kNoSize && imgHeight_ != kNoSize) {
        shownPicture().setWidth(imgWidth_);
        shownPicture().setHeight(imgHeight_);
    }
}

}  // namespace zado::ui::shop
