#include "zado/ui/shell/LoadPictureUI.h"

#include <utility>

#include "platform/log/Log.h"

namespace zado::ui::shell {

LoadPictureUI::LoadPictureUI(std::string refusedLine, platform::EventLoop& loop)
    : LoaderByteUI([this](const platform::Bytes& bytes, Verdict verdict) {
          showBytes(bytes, std::move(verdict));
      }),
      refusedLine_(std::move(refusedLine)),
      decoder_(loop) {}

void LoadPictureUI::showPicture(const std::string& url, const std::string& storeName) {
    removePicture();
    loadByteResouceAndSave(url, storeName);
}

void LoadPictureUI::removePicture() {
    removeByteLoader();
    decoding_.reset();
    if (picture_) {
        removeChild(picture_.get());
        picture_.reset();
    }
}

void LoadPictureUI::showBytes(const platform::Bytes& bytes, Verdict verdict) {
    decoding_ = decoder_.decode(
        bytes, [this, verdict = std::move(verdict)](
                   std::shared_ptr<const platform::Picture> picture, const std::string& why) {
            decoding_.reset();
            verdict(picture != nullptr);
            if (!picture) {
                ZADO_LOG(Debug, refusedLine_ << ": " << why);
                return;
            }
            picture_ = std::make_shared<platform::Bitmap>(std::move(picture));
            addChild(picture_);
            onPictureShown();
        });
}

}  // namespace zado::ui::shell
