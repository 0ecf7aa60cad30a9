#pragma once

#include <memory>
#include <string_view>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The loudspeaker line: one line of text that closes itself 15000 ms after it was set. Its
// text shows only while the last visibility call asked for it (hidden at start). The line
// ignores touches.
class LaBaUI : public platform::Sprite {
public:
    static constexpr const char* kAddEvent = "AddXiaoLaBaUI";
    static constexpr int64_t kStayMs = 15000;

    explicit LaBaUI(platform::EventLoop& loop);
    std::string className() const override { return "LaBaUI"; }

    // Sets the plain text (after closing the line) and raises "AddXiaoLaBaUI"; the text's
    // visibility is left as it is.
    void setLaBaMessage(std::string_view text);
    // Shown: the text becomes width wide and visible. Not shown: hidden, its width kept.
    void setWidth(double width, bool shown);
    using platform::Sprite::setWidth;
    void hideMessageText();
    // Stops the timer and detaches the line.
    void close();

private:
    platform::EventLoop& loop_;
    std::shared_ptr<platform::TextField> messageText_;
    platform::Subscription timer_;
    platform::NoticeReporter notice_{*this, "loudspeaker", {messageText_.get()}};
};

}  // namespace zado::ui::shell
