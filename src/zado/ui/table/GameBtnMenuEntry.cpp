#include "zado/ui/table/GameBtnMenuEntry.h"

#include <utility>

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/TableViews.h"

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
    show(enabled_, disabled_);
}

void GameBtnMenuEntry::showDisabled() {
    show(disabled_, enabled_);
}

void GameBtnMenuEntry::show(const View& look, const View& otherLook) {
    // Every sit-down and leaving sets the owner's entries again: the look that shows already
    // stays on the stage at the top of the menu, and only the other one comes off.
    if (otherLook) {
        shell::DialogParts::detach(*otherLook);
    }
    if (look) {
        TableViews::stackOnTop(menu_, {look});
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
