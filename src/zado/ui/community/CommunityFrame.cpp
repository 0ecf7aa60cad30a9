/*
 * Enlarges a screen's root to the design screen and lays a dim cover in it, undoing the root's
 * transform for views that must span the whole design screen.
 */
#include "zado/ui/community/CommunityFrame.h"

#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::community {

std::shared_ptr<platform::DisplayObject> CommunityFrame::fit(platform::Sprite& root) {
    root.setScale(kScale, kScale);
    root.setPosition(0, kTop);
    auto cover = std::make_shared<shell::TransparentShelterUI>();
    cover->setName(kCoverName);
    cover->setSize(util::ZadoGameConst::SCREEN_USE_WIDTH, util::ZadoGameConst::SCREEN_USE_HEIGHT);
    cover->setAlpha(kCoverAlpha);
    spanDesignScreen(*cover);
    // Added while the root is still empty, so later children land above the cover.
    root.addChild(cover);
    return cover;
}

// Cancels fit's transform: the scale is 1.5 x 1 / 1.5 = 1, and the offset is kTop + 1.5 x (-kTop /
// 1.5) = 0.
void CommunityFrame::spanDesignScreen(platform::DisplayObject& view) {
    view.setScale(1 / kScale, 1 / kScale);
    view.setPosition(0, -kTop / kScale);
}

}  // namespace zado::ui::community
