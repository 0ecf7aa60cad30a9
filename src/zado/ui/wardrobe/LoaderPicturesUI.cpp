#include "zado/ui/wardrobe/LoaderPicturesUI.h"

namespace zado::ui::wardrobe {

LoaderPicturesUI::LoaderPicturesUI(int index)
    : shell::LoadPictureUI("item picture refused"), index_(index) {
    setButtonMode(true);
}

}  // namespace zado::ui::wardrobe
