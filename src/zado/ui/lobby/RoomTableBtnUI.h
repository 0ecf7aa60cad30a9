#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

namespace zado::ui::lobby {

// The hall's area switch: a left and a right arrow around the caption of the area shown.
// Events: "ClickTableLeftBtn", "ClickTableRightBtn".
class RoomTableBtnUI : public platform::Sprite {
public:
    static constexpr const char* CLICK_TABLE_LEFT_BTN = "ClickTableLeftBtn";
    static constexpr const char* CLICK_TABLE_RIGHT_BTN = "ClickTableRightBtn";

    RoomTableBtnUI();
    std::string className() const override { return "RoomTableBtnUI"; }

    // Shows the caption of area 0 or 2 in place of the one shown; another area shows none.
    void showRoomType(int quyu);
    // Takes the caption away; the arrows stay.
    void removeBtn();
    // The art symbol of the caption shown, empty when none is.
    const std::string& captionSymbol() const { return captionSymbol_; }

    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& leftBtn() const {
        return leftBtn_;
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& rightBtn() const {
        return rightBtn_;
    }

private:
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> leftBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> rightBtn_;
    std::shared_ptr<platform::DisplayObject> caption_;
    std::string captionSymbol_;
    platform::Subscription leftTap_;
    platform::Subscription rightTap_;
};

}  // namespace zado::ui::lobby
