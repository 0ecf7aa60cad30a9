#pragma once

#include <memory>

#include "platform/display/GpuHtmlText.h"
#include "platform/display/Sprite.h"

namespace zado::ui::lobby {

// The table chat's place on the GPU layer: it shows one scrolling text at a time, the one
// handed in last, so only the log put on the screen last is visible.
class GameChatGpuPane : public platform::Sprite {
public:
    GameChatGpuPane() { setName("gameChatGpuPane"); }
    std::string className() const override { return "GameChatGpuPane"; }

    void showChatScrollText(std::shared_ptr<platform::GpuHtmlText> scrollText);

private:
    std::shared_ptr<platform::GpuHtmlText> shown_;
};

}  // namespace zado::ui::lobby
