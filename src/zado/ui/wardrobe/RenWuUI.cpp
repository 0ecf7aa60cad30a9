/*
 * Stacks the pet holder beneath a figure pane, composes figures in that pane and raises the pane's
 * suit-change event again as the widget's own.
 */
#include "zado/ui/wardrobe/RenWuUI.h"

namespace zado::ui::wardrobe {

// A null renWuUtil is allowed: the pane then gets a default-constructed one.
RenWuUI::RenWuUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil, platform::EventLoop& loop)
    : petHolder_(std::make_shared<PetFigureHolder>(loop)),
      renWu_(
          std::make_shared<killrw::RenWuPane>(renWuUtil ? *renWuUtil : killrw::RenWuUtil{}, loop)) {
    setName("renWuUI");
    // Added before the figure, so that the pet lies behind it.
    addChild(petHolder_);
    // A figure is a picture: taps go through it to whatever lies beneath.
    renWu_->setMouseEnabled(false);
    renWu_->setMouseChildren(false);
    addChild(renWu_);
    asBitmap();
    changeSuit_ = renWu_->addEventListener(IS_CHANGE_SUIT_EVENT,
                                           [this] { dispatchEvent(IS_CHANGE_SUIT_EVENT); });
}

void RenWuUI::createRenWu(const std::string& cdnUrl, const Parts& parts) {
    parts_ = parts;
    renWu_->createRenWu(cdnUrl, parts);
}

}  // namespace zado::ui::wardrobe
