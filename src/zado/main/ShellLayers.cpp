#include "zado/main/ShellLayers.h"

namespace zado::main {

void ShellLayers::addOnTop(const std::shared_ptr<platform::DisplayObject>& view) {
    if (view) {
        shell_.addChild(view);
    }
}

void ShellLayers::takeOff(const platform::DisplayObject* view) {
    if (view != nullptr && view->parent() == &shell_) {
        shell_.removeChild(view);
    }
}

bool ShellLayers::isOnDisplay(const platform::DisplayObject* view) const {
    return view != nullptr && view->parent() == &shell_;
}

void ShellLayers::setBottomFunctionUI(std::shared_ptr<ui::shell::BottomFunctionUI> bar) {
    takeOff(bottomFunctionUI_.get());
    bottomFunctionUI_ = std::move(bar);
}

void ShellLayers::setChoiceSeat(std::shared_ptr<userplayer::ChoiceSeat> choiceSeat) {
    takeOff(choiceSeat_.get());
    choiceSeat_ = std::move(choiceSeat);
}

void ShellLayers::takeOffRoomScreens() {
    takeOff(selectGameTypeUI_.get());
    takeOff(bottomFunctionUI_.get());
}

void ShellLayers::removeChoiceSeat() {
    takeOff(choiceSeat_.get());
}

}  // namespace zado::main
