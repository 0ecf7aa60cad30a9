#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "zado/ui/shell/BottomFunctionUI.h"
#include "zado/ui/shell/SelectGameTypeUI.h"
#include "zado/userplayer/ChoiceSeat.h"

namespace zado::main {

// The entry object's display with the room side of the shell on it: the room-type screen
// (built once, kept for the process), the shell's own tab bar and the lobby controller of the
// current visit, each put on and taken off the display as the roads between login, room
// choice and lobby need.
class ShellLayers {
public:
    explicit ShellLayers(platform::DisplayObjectContainer& shell) : shell_(shell) {}

    platform::DisplayObjectContainer& shell() { return shell_; }
    // Makes the view the shell's last child; a view already shown moves to the top.
    void addOnTop(const std::shared_ptr<platform::DisplayObject>& view);
    void takeOff(const platform::DisplayObject* view);
    bool isOnDisplay(const platform::DisplayObject* view) const;

    const std::shared_ptr<ui::shell::SelectGameTypeUI>& selectGameTypeUI() const {
        return selectGameTypeUI_;
    }
    void setSelectGameTypeUI(std::shared_ptr<ui::shell::SelectGameTypeUI> screen) {
        selectGameTypeUI_ = std::move(screen);
    }
    const std::shared_ptr<ui::shell::BottomFunctionUI>& bottomFunctionUI() const {
        return bottomFunctionUI_;
    }
    // Replaces the shell's bar, taking the earlier one off the display.
    void setBottomFunctionUI(std::shared_ptr<ui::shell::BottomFunctionUI> bar);
    const std::shared_ptr<userplayer::ChoiceSeat>& choiceSeat() const { return choiceSeat_; }
    // Replaces the lobby controller, taking the earlier one off the display.
    void setChoiceSeat(std::shared_ptr<userplayer::ChoiceSeat> choiceSeat);

    // The room-type screen and the shell's bar off the display.
    void takeOffRoomScreens();
    // The lobby controller's view off the display; the controller is kept.
    void removeChoiceSeat();
    // Off the display and dropped.
    void dropChoiceSeat() { setChoiceSeat(nullptr); }

private:
    platform::DisplayObjectContainer& shell_;
    std::shared_ptr<ui::shell::SelectGameTypeUI> selectGameTypeUI_;
    std::shared_ptr<ui::shell::BottomFunctionUI> bottomFunctionUI_;
    std::shared_ptr<userplayer::ChoiceSeat> choiceSeat_;
};

}  // namespace zado::main
