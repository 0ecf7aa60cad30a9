/*
 * Runs a timeline: calls that move the playhead, and the clock's ticks while playing, end in
 * enterFrame, which shows the frame's content, calls the subclass hook and then runs the script.
 * updatePlayback holds the clock subscription only while the clip plays, has more than one frame,
 * is on a display root and an event loop exists. Scripts may call back into the clip or even end
 * it, so state is set before they run and checked again after.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/EventLoop.h"
#include "platform/loop/FrameClock.h"

namespace platform {

// At least one frame is kept, so that clamping to the range 1 to totalFrames_ stays valid.
MovieClip::MovieClip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {}

MovieClip::~MovieClip() = default;

void MovieClip::setTotalFrames(int count) {
    totalFrames_ = std::max(1, count);
    std::erase_if(content_, [this](const auto& entry) { return entry.first > totalFrames_; });
    std::erase_if(scripts_, [this](const auto& entry) { return entry.first > totalFrames_; });
    // Entering the new last frame also runs its script.
    if (currentFrame_ > totalFrames_) {
        enterFrame(totalFrames_);
    }
}

void MovieClip::setFrameRate(double framesPerSecond) {
    // Zero, negative and non-finite rates leave the old one in place; advance divides by this
    // value.
    if (std::isfinite(framesPerSecond) && framesPerSecond > 0) {
        frameRate_ = framesPerSecond;
    }
}

void MovieClip::play() {
    playing_ = true;
    updatePlayback();
}

void MovieClip::stop() {
    playing_ = false;
    updatePlayback();
}

void MovieClip::gotoAndPlay(int frame) {
    // The playing state is set before the frame is entered, so a stop() in that frame's script has
    // the last word.
    playing_ = true;
    updatePlayback();
    enterFrame(frame);
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    updatePlayback();
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (auto frame = frameOfLabel(label)) {
        gotoAndPlay(*frame);
    }
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (auto frame = frameOfLabel(label)) {
        gotoAndStop(*frame);
    }
}

void MovieClip::nextFrame() {
    // On the last frame this enters the same frame again, and its script runs again.
    gotoAndStop(std::min(currentFrame_ + 1, totalFrames_));
}

void MovieClip::prevFrame() {
    gotoAndStop(std::max(currentFrame_ - 1, 1));
}

void MovieClip::setFrameContent(int frame, std::vector<std::shared_ptr<DisplayObject>> children) {
    if (frame < 1 || frame > totalFrames_) {
        return;
    }
    // An empty list is content too: it clears what earlier frames showed. The current frame is
    // refreshed because it may take its content from this one.
    content_[frame] = std::move(children);
    showContentOf(currentFrame_);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames_) {
        return;
    }
    if (script) {
        scripts_[frame] = std::move(script);
    } else {
        scripts_.erase(frame);
    }
}

void MovieClip::addFrameLabel(std::string label, int frame) {
    labels_[std::move(label)] = std::clamp(frame, 1, totalFrames_);
}

std::optional<int> MovieClip::frameOfLabel(std::string_view label) const {
    auto found = labels_.find(label);
    if (found == labels_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string MovieClip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, frame] : labels_) {
        // With labels on frames 1 and 5, frame 7 gives the one on 5. Before the first label the
        // result is empty.
        if (frame <= currentFrame_ && frame > bestFrame) {
            best = label;
            bestFrame = frame;
        }
    }
    return best;
}

void MovieClip::enterFrame(int frame) {
    // What a frame changes (its content, the pictures and places its subclass shows, what its
    // script does) is noted by the views it changes: the clip's own bounds may be far larger.
    currentFrame_ = std::clamp(frame, 1, totalFrames_);
    showContentOf(currentFrame_);
    onFrameEntered(currentFrame_);
    if (auto script = scripts_.find(currentFrame_); script != scripts_.end()) {
        // Runs a copy, since the script may replace or remove its own entry while it is running.
        auto run = script->second;
        run();
    }
}

void MovieClip::showContentOf(int frame) {
    // Finds the last keyframe at or before the frame: with content on 1 and 5, frame 3 finds 5
    // here and steps back to 1.
    auto keyframe = content_.upper_bound(frame);
    const std::vector<std::shared_ptr<DisplayObject>> none;
    const auto& wanted = keyframe == content_.begin() ? none : std::prev(keyframe)->second;
    // Frames sharing the same content leave the children untouched instead of removing and adding
    // them again.
    if (wanted == shownContent_) {
        return;
    }
    for (const auto& child : shownContent_) {
        // A child that code has since moved to another parent stays there.
        if (child->parent() == this) {
            removeChild(child.get());
        }
    }
    shownContent_ = wanted;
    std::size_t index = 0;
    for (const auto& child : shownContent_) {
        addChildAt(child, index++);
    }
}

void MovieClip::onShown() {
    updatePlayback();
}

void MovieClip::onHidden() {
    updatePlayback();
}

void MovieClip::updatePlayback() {
    const bool run =
        playing_ && totalFrames_ > 1 && displayRoot() != nullptr && EventLoop::hasCurrent();
    if (!run) {
        frameTick_.reset();
        return;
    }
    // A running subscription keeps its count, so repeated play() calls don't delay the next frame.
    if (frameTick_.active()) {
        return;
    }
    FrameClock& clock = EventLoop::current().frameClock();
    // Counting restarts here, so time spent stopped or hidden is not caught up.
    lastAdvanceTick_ = static_cast<double>(clock.nearestTick());
    frameTick_ = clock.onTick([this](int64_t tick) { advance(tick); });
}

void MovieClip::advance(int64_t tick) {
    // The clip's frames are counted in the clock's ticks: at the clock's own rate one a tick.
    const double ticksPerFrame = FrameClock::kFramesPerSecond / frameRate_;
    // At 2.5 ticks per frame, counting from 0, tick 3 makes one frame due and moves the mark to
    // 2.5, so the next is due at tick 5. The small addition keeps rounding error from delaying a
    // frame that is exactly due.
    const auto due = static_cast<int64_t>(
        std::floor((static_cast<double>(tick) - lastAdvanceTick_) / ticksPerFrame + 1e-9));
    if (due <= 0) {
        return;
    }
    lastAdvanceTick_ += static_cast<double>(due) * ticksPerFrame;
    // After a long stall the clip catches up by at most one loop of its frames.
    const int steps = static_cast<int>(std::min<int64_t>(due, totalFrames_));
    // A frame script may destroy the clip, so the token is tested before playing_ is read; a
    // script that stops the clip also ends the loop.
    auto alive = aliveToken();
    for (int i = 0; i < steps && !alive.expired() && playing_; ++i) {
        enterFrame(currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1);
    }
}

}  // namespace platform
