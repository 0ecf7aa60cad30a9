/*
 * Puts one of two views on the bar, the button or the picture, and reads the selected state back
 * from whether the picture has a parent. The bar is held by reference and has to outlive the tab.
 */
#include "zado/ui/tablechat/ChatTabButton.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {

ChatTabButton::ChatTabButton(platform::DisplayObjectContainer& bar, const char* buttonSymbol,
                             const char* selectedSymbol, double x, double y)
    : bar_(bar),
      button_(platform::ArtLibrary::create(buttonSymbol)),
      picture_(platform::ArtLibrary::create(selectedSymbol)) {
    button_->setName(buttonSymbol);
    picture_->setName(selectedSymbol);
    button_->setPosition(x, y);
    picture_->setPosition(x, y);
    picture_->setMouseEnabled(false);
    select(false);
}

void ChatTabButton::select(bool selected) {
    shell::DialogParts::detach(selected ? *button_ : *picture_);
    // Index 0 is the back of the bar, so a child already there, such as a badge, stays in front.
    bar_.addChildAt(selected ? picture_ : button_, 0);
}

}  // namespace zado::ui::tablechat
