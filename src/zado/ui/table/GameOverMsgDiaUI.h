#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ScrollBarTool.h"

namespace zado::ui::table {

// The modal game-result box: the server's HTML text in a 550 x 450 area, OK and close. A text
// taller than the area scrolls inside it rather than being cut off.
class GameOverMsgDiaUI : public platform::Sprite {
public:
    static constexpr double kTextWidth = 550;
    static constexpr double kTextHeight = 450;

    explicit GameOverMsgDiaUI(platform::EventLoop& loop);
    std::string className() const override { return "GameOverMsgDiaUI"; }

    void setUIText(const std::string& html);
    const platform::TextField& textField() const { return *text_; }
    const shell::ScrollBarTool& textBox() const { return *scroll_; }

private:
    void close();

    std::shared_ptr<platform::TextField> text_ = std::make_shared<platform::TextField>();
    std::shared_ptr<shell::ScrollBarTool> scroll_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::table
