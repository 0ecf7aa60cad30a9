#include "zado/ui/wardrobe/LoaderPicturesUI.h"

#include <utility>

#include "platform/log/Log.h"

namespace zado::ui::wardrobe {

LoaderPicturesUI::LoaderPicturesUI(int index)
    : shell::LoaderByteUI([this](const platform::Bytes& bytes, Verdict verdict) {
          decodeBytes(bytes, std::move(verdict));
      }),
      index_(index) {}

void LoaderPicturesUI::showPictures(const std::string& url, const std::string& storeName) {
    removePicture();
    loadByteResouceAndSave(url, storeName);
}

void LoaderPicturesUI::removePicture() {
    decoding_.reset();
    if (picture_) {
        removeChild(picture_.get());
        picture_.reset();
    }
}

void LoaderPicturesUI::decodeBytes(const platform::Bytes& bytes, Verdict verdict) {
    decoding_ = decoder_.decode(bytes, [this, verdict = std::move(verdict)](
                                           std::shared_ptr<const platform::Picture> decoded,
                                           const std::string& whyRefused) {
        decoding_.reset();
        verdict(decoded != nullptr);
        if (!decoded) {
            ZADO_LOG(Debug, "item picture refused: " << whyRefused);
            return;
        }
        picture_ = addChild(std::make_shared<platform::Bitmap>(std::move(decoded)));
    });
}

}  // namespace zado::ui::wardrobe
