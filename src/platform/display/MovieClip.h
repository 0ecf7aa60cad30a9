#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace platform {

// A sprite with a timeline of frames numbered from 1. A frame may carry content (the children
// it shows from then on, beneath those added by code, until a later frame brings its own), a
// script run on entering it, and labels. While playing and shown, the clip advances at its
// frame rate on the loop's frame clock, in step with every other clip, and loops from the last
// frame to the first.
class MovieClip : public Sprite {
public:
    static constexpr double kDefaultFrameRate = 24;

    explicit MovieClip(int totalFrames = 1);
    ~MovieClip() override;
    std::string className() const override { return "MovieClip"; }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    // Frames above the new count are dropped; the playhead stays within the count.
    void setTotalFrames(int count);
    bool isPlaying() const { return playing_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    void play();
    void stop();
    // Frames out of range are clamped to the timeline; unknown labels change nothing.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    // Both stop the clip; at either end they stay where they are.
    void nextFrame();
    void prevFrame();

    void setFrameContent(int frame, std::vector<std::shared_ptr<DisplayObject>> children);
    // A null script removes the frame's script.
    void addFrameScript(int frame, std::function<void()> script);
    void addFrameLabel(std::string label, int frame);
    std::optional<int> frameOfLabel(std::string_view label) const;
    // The label of the current frame or of the nearest labelled frame before it.
    std::string currentLabel() const;

protected:
    // Called on entering a frame, after its content is shown and before its script runs.
    virtual void onFrameEntered(int /*frame*/) {}
    void onShown() override;
    void onHidden() override;

private:
    void enterFrame(int frame);
    void showContentOf(int frame);
    void updatePlayback();
    void advance(int64_t tick);

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = true;
    double frameRate_ = kDefaultFrameRate;
    std::map<int, std::vector<std::shared_ptr<DisplayObject>>> content_;
    std::vector<std::shared_ptr<DisplayObject>> shownContent_;
    std::map<int, std::function<void()>> scripts_;
    std::map<std::string, int, std::less<>> labels_;
    Subscription frameTick_;
    double lastAdvanceTick_ = 0;
};

}  // namespace platform
