#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::lobby {

// The hall's room-number dialog over a modal backdrop: a three-digit field with its
// placeholder, confirm and cancel. It keeps its text from one opening to the next. Events:
// "ClickFindRoomBtnEvent" (confirm), "ClickCloseBtnEvent" (cancel).
class FindRoomUI : public platform::Sprite {
public:
    static constexpr const char* CLICK_FIND_ROOM_BTN_EVENT = "ClickFindRoomBtnEvent";
    static constexpr const char* CLICK_CLOSE_BTN_EVENT = "ClickCloseBtnEvent";
    static inline const std::string PLACEHOLDER = "点击输入房间号";
    static constexpr std::size_t kMaxDigits = 3;

    FindRoomUI();
    std::string className() const override { return "FindRoomUI"; }

    // The typed room number; empty while the field is empty or shows the placeholder.
    std::string getInputChatText() const;
    bool placeholderShown() const { return placeholderShown_; }

    const std::shared_ptr<platform::TextField>& roomNumberField() const { return field_; }
    const std::shared_ptr<platform::DisplayObject>& confirmBtn() const { return confirmBtn_; }
    const std::shared_ptr<platform::DisplayObject>& cancelBtn() const { return cancelBtn_; }

private:
    void focusOut();

    std::shared_ptr<platform::TextField> field_;
    std::shared_ptr<platform::DisplayObject> confirmBtn_;
    std::shared_ptr<platform::DisplayObject> cancelBtn_;
    bool placeholderShown_ = false;
    platform::Subscription focusIn_;
    platform::Subscription focusOut_;
    platform::Subscription change_;
    platform::Subscription confirmTap_;
    platform::Subscription cancelTap_;
};

}  // namespace zado::ui::lobby
