/*
 * Swaps the pane's text for the one handed in; null leaves it empty.
 */
#include "zado/ui/lobby/GameChatGpuPane.h"

#include <utility>

namespace zado::ui::lobby {

void GameChatGpuPane::showChatScrollText(std::shared_ptr<platform::GpuHtmlText> scrollText) {
    // The old text may have gone to another parent since.
    if (shown_ && shown_->parent() == this) {
        removeChild(shown_.get());
    }
    shown_ = std::move(scrollText);
    if (shown_) {
        addChild(shown_);
    }
}

}  // namespace zado::ui::lobby
