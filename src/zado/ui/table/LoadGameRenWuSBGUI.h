#pragma once

#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/LoadPictureUI.h"

namespace zado::ui::table {

// A seat's background picture: read from its local store, or downloaded, then decoded as a
// picture (never anything else), stored once it decoded and shown at the holder's top left
// corner.
class LoadGameRenWuSBGUI : public shell::LoadPictureUI {
public:
    explicit LoadGameRenWuSBGUI(platform::EventLoop& loop);
    std::string className() const override { return "LoadGameRenWuSBGUI"; }

    void showRenWuBG(const std::string& url, const std::string& storeName);
    // Cancels a pending download or decode, drops the picture and hides the holder.
    void removeLoader();
    // The picture asked for last, "" after removeLoader.
    const std::string& url() const { return url_; }
    const std::string& storeName() const { return storeName_; }

protected:
    void onPictureShown() override { setVisible(true); }

private:
    std::string url_;
    std::string storeName_;
};

}  // namespace zado::ui::table
