#pragma once

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PictureDecoder.h"

namespace zado::ui::shell {

// A player's photo, centred on the widget's origin: a picture within 146 x 185 is shown at
// 125 x 125, a larger one fitted into 146 x 185 keeping its proportions. The downloaded bytes
// are only ever decoded as a picture, off the loop thread. A failed download or bytes refused
// as a picture leave it empty.
class LoaderBigImages : public platform::Sprite {
public:
    static constexpr double kFrameWidth = 146;
    static constexpr double kFrameHeight = 185;
    static constexpr double kSmallSide = 125;

    explicit LoaderBigImages(platform::EventLoop& loop) : decoder_(loop) {}
    std::string className() const override { return "LoaderBigImages"; }

    // Empties the widget at once and starts loading url; only the last request is shown.
    void showImage(const std::string& url);
    void removeImage();

    // Shows a loaded picture as the rules above fit it.
    void showPicture(std::shared_ptr<const platform::Picture> picture);

private:
    std::string url_;
    std::shared_ptr<platform::Bitmap> image_;
    platform::PictureDecoder decoder_;
    // The download, then the decode of its bytes.
    platform::Subscription loading_;
};

}  // namespace zado::ui::shell
