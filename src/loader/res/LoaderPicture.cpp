#include "loader/res/LoaderPicture.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Bitmap.h"

namespace loader::res {

std::shared_ptr<LoaderPicture> LoaderPicture::LoadBGPic() {
    return std::make_shared<LoaderPicture>("LoadBGPic", kLoadBGPicBM);
}

std::shared_ptr<LoaderPicture> LoaderPicture::LoadProgressBGPic() {
    return std::make_shared<LoaderPicture>("LoadProgressBGPic", kLoadProgressBGPicBM);
}

std::shared_ptr<LoaderPicture> LoaderPicture::LoadProgressPic() {
    return std::make_shared<LoaderPicture>("LoadProgressPic", kLoadProgressPicBM);
}

LoaderPicture::LoaderPicture(std::string className, const std::string& symbol)
    : className_(std::move(className)) {
    auto picture = platform::ArtLibrary::create(symbol);
    if (auto* bitmap = dynamic_cast<platform::Bitmap*>(picture.get())) {
        bitmap->setPixelSnapping(platform::Bitmap::PixelSnapping::Auto);
        bitmap->setSmoothing(false);
    }
    addChild(std::move(picture));
}

}  // namespace loader::res
