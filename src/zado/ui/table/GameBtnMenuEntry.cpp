#include "zado/ui/table/GameBtnMenuEntry.h"

#include <utility>

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::table {

GameBtnMenuEntry::GameBtnMenuEntry(platform::DisplayObjectContainer& menu, View enabled,
                                   View disabled)
    : menu_(menu), enabled_(std::move(enabled)), disabled_(std::move(disabled)) {
    if (disabled_) {
        // A disabled look is a still picture that takes no taps.
        disabled_->setMouseEnabled(false);
    }
}

void GameBtnMenuEntry::showEnabled() {
    hide();
    menu_.addChild(enabled_);
}

void GameBtnMenuEntry::showDisabled() {
    hide();
    if (disabled_) {
        menu_.addChild(disabled_);
    }
}

void GameBtnMenuEntry::hide() {
    shell::DialogParts::detach(*enabled_);
    if (disabled_) {
        shell::DialogParts::detach(*disabled_);
    }
}

void GameBtnMenuEntry::placeAt(double x, double y) {
    enabled_->setPosition(x, y);
    if (disabled_) {
        disabled_->setPosition(x, y);
    }
}

}  // namespace zado::ui::table
