#pragma once

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace zado::ui::table {

// A seat's background picture: read from its local store, or downloaded, then decoded as a
// picture (never anything else), stored once it decoded and shown at the holder's top left
// corner.
class LoadGameRenWuSBGUI : public shell::LoaderByteUI {
public:
    LoadGameRenWuSBGUI();
    std::string className() const override { return "LoadGameRenWuSBGUI"; }

    void showRenWuBG(const std::string& url, const std::string& storeName);
    // Cancels a pending download or decode, drops the picture and hides the holder.
    void removeLoader();

    bool hasPicture() const { return picture_ != nullptr; }
    // The picture asked for last, "" after removeLoader.
    const std::string& url() const { return url_; }
    const std::string& storeName() const { return storeName_; }

private:
    void showBytes(const platform::Bytes& bytes, Verdict verdict);

    std::string url_;
    std::string storeName_;
    std::shared_ptr<platform::Bitmap> picture_;
    platform::Subscription decoding_;
};

}  // namespace zado::ui::table
