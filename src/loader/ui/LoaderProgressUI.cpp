#include "loader/ui/LoaderProgressUI.h"

#include <algorithm>
#include <cmath>

namespace loader::ui {

LoaderProgressUI::LoaderProgressUI()
    : background_(res::LoaderPicture::LoadProgressBGPic()),
      fill_(res::LoaderPicture::LoadProgressPic()),
      mask_(std::make_shared<platform::Shape>()),
      text_(std::make_shared<LoaderTextField>("LoaderProgressTextUI", kTextWidth, kTextHeight)) {
    addChild(background_);
    fill_->setPosition(kFillX, kFillY);
    addChild(fill_);
    maskHeight_ = background_->height();
    mask_->setPosition(kFillX, kFillY);
    drawMask(background_->width());
    addChild(mask_);
    fill_->setMask(mask_);
    text_->setPosition(0, kTextY);
    addChild(text_);
}

void LoaderProgressUI::showLoadProgress(double fraction) {
    const double shown = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    drawMask(shown * kFillWidth);
}

void LoaderProgressUI::drawMask(double width) {
    auto& graphics = mask_->graphics();
    graphics.clear();
    graphics.beginFill(0x000000);
    graphics.drawRect(0, 0, width, maskHeight_);
    graphics.endFill();
}

}  // namespace loader::ui
