#pragma once

#include "zado/ui/wardrobe/LoaderPicturesUI.h"

namespace zado::ui::shop {

// The shop cells' picture is the wardrobe cells' picture: one button-like cached picture view
// with the cell's index, so that a picture stored by either screen serves the other.
using LoaderImagesUI = wardrobe::LoaderPicturesUI;

}  // namespace zado::ui::shop
