#pragma once

#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/LoadPictureUI.h"

namespace zado::ui::wardrobe {

// The lobby figure panel's background picture, from its local store or the content server,
// decoded as a picture only. It remembers the address it loaded last, so that a try-on of the
// same background downloads nothing again.
class LoadLobbyRenWuBGUI : public shell::LoadPictureUI {
public:
    // How showRenWuBG treats the address it loaded last.
    enum LoadFlag : int {
        kSkipSameUrl = 0,
        kReloadSameUrl = 1,
        kReloadAlways = 2,
    };

    explicit LoadLobbyRenWuBGUI(platform::EventLoop& loop);
    std::string className() const override { return "LoadLobbyRenWuBGUI"; }

    // A changed address is always loaded; the same one again only with flag 1 or 2.
    void showRenWuBG(const std::string& url, int loadFlag, const std::string& resourceName);
    void removeLoader() { removePicture(); }
    void clearUrl() { url_.clear(); }

    const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace zado::ui::wardrobe
