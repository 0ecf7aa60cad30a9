#include "zado/ui/wardrobe/LoadLobbyRenWuBGUI.h"

#include <utility>

namespace zado::ui::wardrobe {

LoadLobbyRenWuBGUI::LoadLobbyRenWuBGUI()
    : shell::LoaderByteUI([this](const platform::Bytes& bytes, Verdict verdict) {
          showBytes(bytes, std::move(verdict));
      }) {
    setName("loadLobbyRenWuBGUI");
}

void LoadLobbyRenWuBGUI::showRenWuBG(const std::string& url, int loadFlag,
                                     const std::string& resourceName) {
    if (url == url_ && loadFlag == kSkipSameUrl) {
        return;
    }
    url_ = url;
    removeLoader();
    loadByteResouceAndSave(url, resourceName);
}

void LoadLobbyRenWuBGUI::removeLoader() {
    removeByteLoader();
    decoding_.reset();
    if (picture_) {
        removeChild(picture_.get());
        picture_.reset();
    }
}

void LoadLobbyRenWuBGUI::showBytes(const platform::Bytes& bytes, Verdict verdict) {
    decoding_ = decodePicture(bytes, std::move(verdict), "figure background",
                              [this](std::shared_ptr<const platform::Picture> picture) {
                                  decoding_.reset();
                                  picture_ = std::make_shared<platform::Bitmap>(std::move(picture));
                                  addChild(picture_);
                              });
}

}  // namespace zado::ui::wardrobe
