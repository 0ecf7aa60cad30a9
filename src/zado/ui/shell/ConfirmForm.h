#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::shell {

// The confirmation box: an HTML message with an OK and a cancel picture over a dimmed screen.
// Cancel closes it; OK does nothing inside the box: the owner listens for taps on
// getAgreeBtn(), reads the message type it set, and closes the box itself. Outside text in the
// message must be escaped by the caller.
class ConfirmForm : public platform::Sprite {
public:
    ConfirmForm();
    std::string className() const override { return "ConfirmForm"; }

    void setJLabelText(std::string_view message);
    const std::shared_ptr<platform::DisplayObject>& getAgreeBtn() const { return agreeBtn_; }
    const std::shared_ptr<platform::DisplayObject>& getNoAgreeBtn() const { return noAgreeBtn_; }
    void setMsgType(int32_t type) { msgType_ = type; }
    int32_t getMsgType() const { return msgType_; }
    void closeConfirm();

    void removeQDBtn();
    void showQDBtn();
    void removeCancelBtn();
    void showCancelBtn();

private:
    std::shared_ptr<TransparentShelterUI> shelter_ = std::make_shared<TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::DisplayObject> agreeBtn_;
    std::shared_ptr<platform::DisplayObject> noAgreeBtn_;
    std::shared_ptr<platform::TextField> messageText_;
    int32_t msgType_ = 0;
    platform::Subscription cancelTap_;
    std::optional<platform::NoticeReporter> notice_;
};

}  // namespace zado::ui::shell
