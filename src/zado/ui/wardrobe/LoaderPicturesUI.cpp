/*
 * Sets up an item's picture holder with its cell index and button look.
 */
#include "zado/ui/wardrobe/LoaderPicturesUI.h"

namespace zado::ui::wardrobe {

LoaderPicturesUI::LoaderPicturesUI(int index, platform::EventLoop& loop)
    : shell::LoadPictureUI("item picture refused", loop), index_(index) {
    setButtonMode(true);
}

}  // namespace zado::ui::wardrobe
