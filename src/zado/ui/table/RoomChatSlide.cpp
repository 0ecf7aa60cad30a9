/*
 * Moves the chat panel one step per timer tick until it reaches its end position. request() picks
 * the direction and subscribes the matching step, and finish() ends the run before the closing
 * hook is called. The panel's shown flag flips as the slide starts, so it tells the target, not
 * the position.
 */
#include "zado/ui/table/RoomChatSlide.h"

#include <utility>

namespace zado::ui::table {

RoomChatSlide::RoomChatSlide(tablechat::RoomChatUI& panel, Hooks hooks, platform::EventLoop& loop)
    : panel_(panel), loop_(loop), hooks_(std::move(hooks)) {}

void RoomChatSlide::request() {
    if (isMove_) {
        return;
    }
    if (!moveTimer_) {
        moveTimer_ = std::make_unique<platform::Timer>(kStepMs, 0, loop_);
    }
    moveTimer_->reset();
    step_.reset();
    isMove_ = true;
    if (panel_.getIsShow() == 0) {
        panel_.setIsShow(1);
        hooks_.openingStarts();
        step_ = moveTimer_->onTick([this] { openStep(); });
    } else {
        panel_.setIsShow(0);
        step_ = moveTimer_->onTick([this] { closeStep(); });
    }
    moveTimer_->start();
}

// From x 720 the ticks give 480, 240 and 0; the fourth finds 0 below 240 and finishes.
void RoomChatSlide::openStep() {
    if (panel_.x() >= kMoveX) {
        panel_.setX(panel_.x() - kMoveX);
        return;
    }
    panel_.setX(0);
    finish();
    hooks_.opened();
}

void RoomChatSlide::closeStep() {
    if (panel_.x() <= kDesignWidth - kMoveX) {
        panel_.setX(panel_.x() + kMoveX);
        return;
    }
    panel_.setX(kDesignWidth);
    finish();
    hooks_.closed();
}

// Runs before the end hooks, so a hook may already request the next slide.
void RoomChatSlide::finish() {
    moveTimer_->reset();
    step_.reset();
    isMove_ = false;
}

}  // namespace zado::ui::table
