/*
 * Plays a list of painted frames through one bitmap, swapping its picture and position as the clip
 * enters each frame.
 */
#include "platform/art/PaintedClip.h"

#include <algorithm>

namespace platform {

PaintedClip::PaintedClip(std::vector<ClipFrame> frames, ArtSize size)
    : MovieClip(static_cast<int>(std::max<std::size_t>(1, frames.size()))),
      frames_(std::move(frames)),
      size_(size),
      bitmap_(std::make_shared<Bitmap>(nullptr, Bitmap::PixelSnapping::Auto, false)) {
    // With no frames the clip still counts one, and its bitmap has no picture.
    if (!frames_.empty()) {
        show(frames_.front());
    }
    addChild(bitmap_);
}

void PaintedClip::onFrameEntered(int frame) {
    // Frames count from 1, the list from 0; a number outside the list leaves the last picture
    // showing.
    if (frame >= 1 && static_cast<std::size_t>(frame) <= frames_.size()) {
        show(frames_[static_cast<std::size_t>(frame) - 1]);
    }
}

void PaintedClip::show(const ClipFrame& frame) {
    bitmap_->setPicture(frame.picture);
    bitmap_->setPosition(frame.place.x, frame.place.y);
}

Rectangle PaintedClip::contentBounds() const {
    return {0, 0, static_cast<double>(size_.width), static_cast<double>(size_.height)};
}

}  // namespace platform
