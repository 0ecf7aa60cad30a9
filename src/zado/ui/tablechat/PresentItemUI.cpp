/*
 * Fills a gift's cell and swaps its two backgrounds. A new cell has no children; showCellUIContent
 * adds the plain background, the thumbnail and the name, and later highlight calls exchange the
 * background alone.
 */
#include "zado/ui/tablechat/PresentItemUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {
namespace {

using util::ZadoGameConst;

constexpr double kThumbnailX = 31;
constexpr double kThumbnailY = 26;
constexpr double kNameX = 80;
constexpr double kNameY = 30;

}  // namespace

PresentItemUI::PresentItemUI(int index, platform::EventLoop& loop)
    : index_(index),
      plain_(platform::ArtLibrary::create("PresentCellBGPic")),
      selected_(platform::ArtLibrary::create("SelectPresentPic")),
      thumbnail_(std::make_shared<LoadPreSImgsUI>(loop)) {
    setName("presentItemUI" + std::to_string(index));
    // Taps go to the cell as a whole, not to the picture or text under the finger.
    setMouseChildren(false);
    thumbnail_->setPosition(kThumbnailX, kThumbnailY);
    name_->setPosition(kNameX, kNameY);
}

void PresentItemUI::showCellUIContent(int index, const std::string& cdnUrl,
                                      const entity::PresentItemsEntity& present) {
    index_ = index;
    present_ = present;
    removeSelectPresentPic();
    addChild(thumbnail_);
    // Gift 12 is "12.jpg" under the picture path, and is stored under the folder name followed by
    // "_12.jpg".
    const std::string file = std::to_string(present_.getId()) + ".jpg";
    thumbnail_->showPreSImgs(cdnUrl + ZadoGameConst::PRESENTSIMGPATH + "/" + file,
                             ZadoGameConst::presentSImgFolderName + "_" + file);
    name_->setUIText(present_.getName());
    addChild(name_);
}

void PresentItemUI::showSelectPresentPic() {
    showBackground(selected_, plain_);
}

void PresentItemUI::removeSelectPresentPic() {
    showBackground(plain_, selected_);
}

// The background goes in at index 0 to stay beneath thumbnail and name. The parent checks make a
// repeated call change nothing.
void PresentItemUI::showBackground(const std::shared_ptr<platform::DisplayObject>& shown,
                                   const std::shared_ptr<platform::DisplayObject>& hidden) {
    if (hidden->parent() == this) {
        removeChild(hidden.get());
    }
    if (shown->parent() != this) {
        addChildAt(shown, 0);
    }
}

}  // namespace zado::ui::tablechat
