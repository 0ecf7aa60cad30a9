#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The remember-password toggle of the login screens: the off look SavePassBtn and the on look
// SavePassSelBtn at one place, exactly one of them shown. A tap on the off look shows the on
// look and raises "ClickSavePassEvent"; a tap on the on look shows the off look and raises
// "ClickSavePassSelEvent".
class SavePassToggle : public platform::Sprite {
public:
    static constexpr const char* kTurnedOnEvent = "ClickSavePassEvent";
    static constexpr const char* kTurnedOffEvent = "ClickSavePassSelEvent";

    SavePassToggle();
    std::string className() const override { return "SavePassToggle"; }

    // Act as a tap on the off look, or on the on look.
    void clickSavePassBtn();
    void clickSavePassSelBtn();
    // Show the on look, or the off look, without raising an event.
    void ShowSavePassBtn();
    void ShowSavePassSelBtn();
    bool isOn() const { return savePassSelBtn_->visible(); }

private:
    std::shared_ptr<platform::DisplayObject> savePassBtn_;
    std::shared_ptr<platform::DisplayObject> savePassSelBtn_;
    platform::Subscription offTap_;
    platform::Subscription onTap_;
};

}  // namespace zado::ui::shell
