#include "loader/ui/LoaderPane.h"

namespace loader::ui {

LoaderPane::LoaderPane()
    : background_(res::LoaderPicture::LoadBGPic()),
      message_(
          std::make_shared<LoaderTextField>("LoaderMessageTextUI", kMessageWidth, kMessageHeight)),
      progress_(std::make_shared<LoaderProgressUI>()) {
    background_->setPosition(kBackgroundX, kBackgroundY);
    addChild(background_);
    message_->setName("loaderMessage");
    progress_->setName("loaderProgress");
    addChild(message_);
    addChild(progress_);
    // Both are centred on the background as if of their own width.
    const double width = background_->width();
    progress_->setPosition(kBackgroundX + (width - LoaderProgressUI::kTextWidth) / 2,
                           kBackgroundY + kBarBelowTop);
    message_->setPosition(kBackgroundX + (width - kMessageWidth) / 2,
                          kBackgroundY + kMessageBelowTop);
}

}  // namespace loader::ui
