#include "zado/ui/shell/LoaderBigImages.h"

#include <utility>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/log/Log.h"

namespace zado::ui::shell {

void LoaderBigImages::showImage(const std::string& url) {
    url_ = url;
    removeImage();
    platform::HttpClient* http = common::util::StaticHttpClientContainer::httpClient();
    if (http == nullptr) {
        return;
    }
    platform::HttpCallbacks callbacks;
    callbacks.onSuccess = [this](const platform::HttpResponse& response) {
        loading_ =
            decoder_.decode(response.body, [this](std::shared_ptr<const platform::Picture> picture,
                                                  const std::string& whyRefused) {
                loading_.reset();
                if (!picture) {
                    ZADO_LOG(Debug, "photo " << url_ << " is refused: " << whyRefused);
                    return;
                }
                showPicture(std::move(picture));
            });
    };
    callbacks.onFailure = [this](const platform::HttpError& error) {
        loading_.reset();
        ZADO_LOG(Debug, "photo " << url_ << " failed: " << error.message);
    };
    loading_ = http->get(url, std::move(callbacks));
}

void LoaderBigImages::removeImage() {
    loading_.reset();
    if (image_) {
        removeChild(image_.get());
        image_.reset();
    }
}

void LoaderBigImages::showPicture(std::shared_ptr<const platform::Picture> picture) {
    removeImage();
    const double w = picture->width();
    const double h = picture->height();
    if (w <= 0 || h <= 0) {
        return;
    }
    double shownWidth = kSmallSide;
    double shownHeight = kSmallSide;
    if (w > kFrameWidth || h > kFrameHeight) {
        const double fittedHeight = h * kFrameWidth / w;
        const double fittedWidth = w * kFrameHeight / h;
        if (fittedHeight < kFrameHeight) {
            shownWidth = kFrameWidth;
            shownHeight = fittedHeight;
        } else {
            shownWidth = fittedWidth;
            shownHeight = kFrameHeight;
        }
    }
    image_ = std::make_shared<platform::Bitmap>(std::move(picture));
    image_->setScale(shownWidth / w, shownHeight / h);
    image_->setPosition(-shownWidth / 2, -shownHeight / 2);
    addChild(image_);
}

}  // namespace zado::ui::shell
