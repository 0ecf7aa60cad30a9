#pragma once

#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/LoadPictureUI.h"

namespace zado::ui::wardrobe {

// An item cell's picture, shown as a button: the bytes from the device's store or the content
// server, decoded as a picture only and shown at the holder's top left corner. It keeps the
// index of the cell it belongs to. Each request takes the picture shown away first, and only
// the latest request's picture is shown; bytes that do not decode leave the holder empty and
// are dropped from the store, so that the next request downloads them anew.
class LoaderPicturesUI : public shell::LoadPictureUI {
public:
    LoaderPicturesUI(int index, platform::EventLoop& loop);
    std::string className() const override { return "LoaderPicturesUI"; }

    void showPictures(const std::string& url, const std::string& storeName) {
        showPicture(url, storeName);
    }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_;
};

}  // namespace zado::ui::wardrobe
