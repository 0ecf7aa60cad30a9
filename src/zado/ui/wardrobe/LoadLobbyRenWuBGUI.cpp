#include "zado/ui/wardrobe/LoadLobbyRenWuBGUI.h"

namespace zado::ui::wardrobe {

LoadLobbyRenWuBGUI::LoadLobbyRenWuBGUI() : LoadPictureUI("figure background refused") {
    setName("loadLobbyRenWuBGUI");
}

void LoadLobbyRenWuBGUI::showRenWuBG(const std::string& url, int loadFlag,
                                     const std::string& resourceName) {
    if (url == url_ && loadFlag == kSkipSameUrl) {
        return;
    }
    url_ = url;
    showPicture(url, resourceName);
}

}  // namespace zado::ui::wardrobe
