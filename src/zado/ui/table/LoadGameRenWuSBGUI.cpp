#include "zado/ui/table/LoadGameRenWuSBGUI.h"

#include <utility>

namespace zado::ui::table {

LoadGameRenWuSBGUI::LoadGameRenWuSBGUI()
    : shell::LoaderByteUI([this](const platform::Bytes& bytes, Verdict verdict) {
          showBytes(bytes, std::move(verdict));
      }) {
    setVisible(false);
    setCacheAsBitmap(true);
}

void LoadGameRenWuSBGUI::showRenWuBG(const std::string& url, const std::string& storeName) {
    removeLoader();
    url_ = url;
    storeName_ = storeName;
    loadByteResouceAndSave(url, storeName);
}

void LoadGameRenWuSBGUI::removeLoader() {
    removeByteLoader();
    decoding_.reset();
    url_.clear();
    storeName_.clear();
    if (picture_) {
        removeChild(picture_.get());
        picture_.reset();
    }
    setVisible(false);
}

void LoadGameRenWuSBGUI::showBytes(const platform::Bytes& bytes, Verdict verdict) {
    decoding_ = decodePicture(bytes, std::move(verdict), "seat background",
                              [this](std::shared_ptr<const platform::Picture> picture) {
                                  decoding_.reset();
                                  picture_ = std::make_shared<platform::Bitmap>(std::move(picture));
                                  addChild(picture_);
                                  setVisible(true);
                              });
}

}  // namespace zado::ui::table
