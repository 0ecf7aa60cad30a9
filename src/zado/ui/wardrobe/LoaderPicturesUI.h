#pragma once

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/picture/PictureDecoder.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace zado::ui::wardrobe {

// An item cell's picture: the bytes from the device's store or the content server, decoded as
// a picture only and shown at the holder's top left corner. It keeps the index of the cell it
// belongs to. Each request takes the picture shown away first, and only the latest request's
// picture is shown; bytes that do not decode leave the holder empty and are dropped from the
// store, so that the next request downloads them anew.
class LoaderPicturesUI : public shell::LoaderByteUI {
public:
    explicit LoaderPicturesUI(int index);
    std::string className() const override { return "LoaderPicturesUI"; }

    void showPictures(const std::string& url, const std::string& storeName);
    // Takes the picture away and drops a decode under way; a download under way still
    // completes into the store.
    void removePicture();

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool hasPicture() const { return picture_ != nullptr; }

private:
    void decodeBytes(const platform::Bytes& bytes, Verdict verdict);

    int index_;
    std::shared_ptr<platform::Bitmap> picture_;
    platform::PictureDecoder decoder_{platform::EventLoop::current()};
    platform::Subscription decoding_;
};

}  // namespace zado::ui::wardrobe
