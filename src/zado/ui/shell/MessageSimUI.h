#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::shell {

// The prompt: a short plain text over a dimmed screen that closes itself 4000 ms after it was
// set, or on a tap anywhere on it. A new text replaces the shown one and gets its full time.
class MessageSimUI : public platform::Sprite {
public:
    static constexpr const char* kAddEvent = "AddMessageSimUI";
    static constexpr int64_t kStayMs = 4000;

    explicit MessageSimUI(platform::EventLoop& loop);
    std::string className() const override { return "MessageSimUI"; }

    // Shows the text (after closing the prompt) with the prompt's sound and raises
    // "AddMessageSimUI", on which the owner puts the prompt on top.
    void setMessage(std::string_view text);
    // Stops the timer and detaches the prompt.
    void close();

private:
    platform::EventLoop& loop_;
    std::shared_ptr<TransparentShelterUI> shelter_ = std::make_shared<TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> messageText_;
    platform::Subscription tap_;
    platform::Subscription timer_;
    std::optional<platform::NoticeReporter> notice_;
};

}  // namespace zado::ui::shell
