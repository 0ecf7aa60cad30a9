#pragma once

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/picture/PictureDecoder.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace zado::ui::shell {

// A picture of the content server: read from its store or downloaded, decoded as a picture
// only (never run), stored once it decoded and shown at the view's (0, 0). Bytes that do not
// decode show nothing and write the debug line given at construction.
class LoadPictureUI : public LoaderByteUI {
public:
    LoadPictureUI(std::string refusedLine, platform::EventLoop& loop);

    // Drops the picture shown, then fetches this one.
    void showPicture(const std::string& url, const std::string& storeName);
    // Also drops a download or a decode still pending.
    void removePicture();
    bool hasPicture() const { return picture_ != nullptr; }

protected:
    // Called with the picture just placed.
    virtual void onPictureShown() {}
    platform::Bitmap& shownPicture() const { return *picture_; }

private:
    void showBytes(const platform::Bytes& bytes, Verdict verdict);

    std::string refusedLine_;
    std::shared_ptr<platform::Bitmap> picture_;
    platform::PictureDecoder decoder_;
    platform::Subscription decoding_;
};

}  // namespace zado::ui::shell
