/*
 * Loads the background unless its address repeats under the skip flag.
 */
#include "zado/ui/wardrobe/LoadLobbyRenWuBGUI.h"

namespace zado::ui::wardrobe {

LoadLobbyRenWuBGUI::LoadLobbyRenWuBGUI(platform::EventLoop& loop)
    : LoadPictureUI("figure background refused", loop) {
    setName("loadLobbyRenWuBGUI");
}

void LoadLobbyRenWuBGUI::showRenWuBG(const std::string& url, int loadFlag,
                                     const std::string& resourceName) {
    if (url == url_ && loadFlag == kSkipSameUrl) {
        return;
    }
    // Remembered before the load starts, so a repeat with flag 0 is skipped even if that load has
    // not finished.
    url_ = url;
    showPicture(url, resourceName);
}

}  // namespace zado::ui::wardrobe
