#include "zado/ui/tablechat/PresentItemUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kNameSize = 20;
constexpr double kNameWidth = 173;
constexpr double kNameHeight = 30;
constexpr double kNameX = 80;
constexpr double kNameY = 30;

}  // namespace

PresentItemUI::PresentItemUI(int index, entity::PresentItemsEntity present)
    : index_(index),
      present_(std::move(present)),
      plain_(platform::ArtLibrary::create("PresentCellBGPic")),
      selected_(platform::ArtLibrary::create("SelectPresentPic")),
      name_(shell::DialogParts::lineText(kWhite, kNameSize, platform::TextAlign::Left, kNameWidth,
                                         kNameHeight)) {
    setName("presentItemUI" + std::to_string(index));
    setMouseChildren(false);
    name_->setName("presentItemNameText");
    name_->setPosition(kNameX, kNameY);
    name_->setText(present_.getName());
    addChild(name_);
    removeSelectPresentPic();
}

void PresentItemUI::showSelectPresentPic() {
    showBackground(selected_, plain_);
}

void PresentItemUI::removeSelectPresentPic() {
    showBackground(plain_, selected_);
}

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
