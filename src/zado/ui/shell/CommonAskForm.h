#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/EventInfoObject.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::shell {

// The ask form: an HTML question with OK and cancel over a dimmed screen. Type 0 asks with an
// event: OK raises the event its info names. Type 1 asks to quit: OK quits the application,
// and closing the form raises "CloseTuiChuEvent". Outside text in the question must be escaped
// by the caller. Without the application's own quit, OK of type 1 ends the loop it is given.
class CommonAskForm : public platform::Sprite {
public:
    static constexpr const char* kShowEvent = "ShowAskForm";
    static constexpr const char* kCloseQuitEvent = "CloseTuiChuEvent";
    static constexpr int32_t kTypeEvent = 0;
    static constexpr int32_t kTypeQuit = 1;

    explicit CommonAskForm(platform::EventLoop& loop);
    std::string className() const override { return "CommonAskForm"; }

    // Stores the info (none allowed) and raises "ShowAskForm"; shows nothing itself.
    void setAskFormInfo(std::optional<EventInfoObject> info);
    // Stores the type and sets the question; the owner then adds the form.
    void showAskFormInfo(int32_t type, std::string_view message);
    const std::optional<EventInfoObject>& getEventInfoObject() const { return eventInfoObject_; }

    // What OK of type 1 does besides closing; none leaves the loop's own quit.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

    void clickOk();
    void clickCancel();

private:
    platform::EventLoop& loop_;
    std::shared_ptr<TransparentShelterUI> shelter_ = std::make_shared<TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<ThreeStatusWithNoteCommonBtnUI> okBtn_;
    std::shared_ptr<ThreeStatusWithNoteCommonBtnUI> cancelBtn_;
    std::shared_ptr<platform::TextField> messageText_;
    std::optional<EventInfoObject> eventInfoObject_;
    int32_t msgtype_ = kTypeEvent;
    std::function<void()> quit_;
    platform::Subscription okTap_;
    platform::Subscription cancelTap_;
    std::optional<platform::NoticeReporter> notice_;
};

}  // namespace zado::ui::shell
