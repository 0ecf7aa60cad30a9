#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The message dialog: an HTML text (at most 100 pixels of it show) with a close mark and,
// as the flag asks, OK and cancel or OK alone. It has no backdrop, so the screen beneath stays
// usable. OK raises "clickMsgQDBtnPic" and leaves the dialog shown; cancel and the close mark
// detach it. Outside text in the message must be escaped by the caller.
class MsgDiaUI : public platform::Sprite {
public:
    static constexpr const char* kOkEvent = "clickMsgQDBtnPic";
    static constexpr int32_t kBothButtons = 1;
    static constexpr int32_t kOkAlone = 0;
    static constexpr double kTextHeight = 100;

    MsgDiaUI();
    std::string className() const override { return "MsgDiaUI"; }

    void setUIText(std::string_view message);
    // 1: OK and cancel, 0: OK alone, centred; anything else: neither.
    void showAllBtn(int32_t flag);
    void removeAllBtn();
    int32_t getBtnFlg() const { return btnFlg_; }
    void setFuncStr(std::string tag) { funcStr_ = std::move(tag); }
    const std::string& getDiaFuncStr() const { return funcStr_; }

private:
    void close();

    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> messageText_;
    std::shared_ptr<platform::DisplayObject> closeBtn_;
    std::shared_ptr<platform::DisplayObject> okBtn_;
    std::shared_ptr<platform::DisplayObject> cancelBtn_;
    int32_t btnFlg_ = 0;
    std::string funcStr_;
    platform::Subscription closeTap_;
    platform::Subscription okTap_;
    platform::Subscription cancelTap_;
    std::optional<platform::NoticeReporter> notice_;
};

}  // namespace zado::ui::shell
