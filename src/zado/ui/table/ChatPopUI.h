#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::table {

// The chat bubble over a seat: the line in plain text on a background sized for its line
// count, raised higher the more lines it has, and taken off its holder 2000 ms after the latest
// line. It lets taps through.
class ChatPopUI : public platform::Sprite {
public:
    static constexpr int kHideDelayMs = 2000;
    static constexpr double kWrapWidth = 152;
    static constexpr int kBackgroundCount = 5;

    explicit ChatPopUI(platform::EventLoop& loop);
    std::string className() const override { return "ChatPopUI"; }

    // Shows the text (the holder places the bubble) and schedules the hide anew.
    void setChatText(const std::string& text);

    // Which background is on, 1 to 5, or 0 before the first text.
    int backgroundShown() const { return backgroundShown_; }
    const platform::TextField& textField() const { return *text_; }

private:
    platform::EventLoop& loop_;
    std::array<std::shared_ptr<platform::DisplayObject>, kBackgroundCount> backgrounds_;
    std::shared_ptr<platform::TextField> text_ = std::make_shared<platform::TextField>();
    platform::Subscription pendingHide_;
    int backgroundShown_ = 0;
};

}  // namespace zado::ui::table
