#include "platform/art/PaintedClip.h"

#include <algorithm>

namespace platform {

PaintedClip::PaintedClip(std::vector<std::shared_ptr<const PictureSource>> frames)
    : MovieClip(static_cast<int>(std::max<std::size_t>(1, frames.size()))),
      frames_(std::move(frames)),
      bitmap_(std::make_shared<Bitmap>(frames_.empty() ? nullptr : frames_.front(),
                                       Bitmap::PixelSnapping::Auto, false)) {
    addChild(bitmap_);
}

void PaintedClip::onFrameEntered(int frame) {
    if (frame >= 1 && static_cast<std::size_t>(frame) <= frames_.size()) {
        bitmap_->setPicture(frames_[static_cast<std::size_t>(frame) - 1]);
    }
}

}  // namespace platform
