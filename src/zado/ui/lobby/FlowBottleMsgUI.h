#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/FlowBottleBtnUI.h"
#include "zado/ui/lobby/FlowBottleMsgTextUI.h"

namespace zado::ui::lobby {

// The drift-bottle strip: a line of message text and the bottle button, which raises
// "ClickFlowBottleBtnEvent" on the strip when tapped.
class FlowBottleMsgUI : public platform::Sprite {
public:
    static constexpr double kTextX = 9;
    static constexpr double kTextY = 3;
    static constexpr double kButtonX = 265;

    FlowBottleMsgUI();
    std::string className() const override { return "FlowBottleMsgUI"; }

    void showFlowBottleBtnPic(int type = FlowBottleBtnUI::kStill);
    void setMsgText(std::string_view msg);

    const std::shared_ptr<FlowBottleMsgTextUI>& msgTextUI() const { return msgText_; }
    const std::shared_ptr<FlowBottleBtnUI>& flowBottleBtnUI() const { return button_; }

private:
    std::shared_ptr<FlowBottleMsgTextUI> msgText_;
    std::shared_ptr<FlowBottleBtnUI> button_;
    platform::Subscription buttonTap_;
};

}  // namespace zado::ui::lobby
