#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/picture/PictureDecoder.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace zado::ui::tablechat {

// An animation of the content server played once on a seat: taken from the device's store or
// else downloaded, decoded off the loop thread (and stored once it decoded as an animation), and
// played from its first frame to its last, where it stops. An animation is a picture strip of
// square frames, left to right; its bytes are only ever decoded as a picture. Only the animation
// asked for last plays, and none after clear().
class OnceAnimationUI : public platform::Sprite {
public:
    // The most frames a strip may hold; a longer one plays its first ones.
    static constexpr int kMaxFrames = 120;
    // The file extension of the one animation format on the content server and in the stores.
    static constexpr const char* kExtension = ".png";

    std::string className() const override { return "OnceAnimationUI"; }

    // Runs atLastFrame when the animation has reached its last frame and stopped there.
    void play(const std::string& address, const std::string& storeName,
              std::function<void()> atLastFrame);
    void clear();
    // The animation shown, nullptr when none.
    const std::shared_ptr<platform::MovieClip>& animation() const { return animation_; }
    // What plays, or was asked for last; empty after clear().
    const std::string& address() const { return address_; }
    const std::string& storeName() const { return storeName_; }

private:
    void decode(const platform::Bytes& bytes, shell::LoaderByteUI::Verdict verdict);
    void show(const platform::Picture& strip);

    shell::LoaderByteUI loader_{
        [this](const platform::Bytes& bytes, shell::LoaderByteUI::Verdict verdict) {
            decode(bytes, std::move(verdict));
        }};
    platform::PictureDecoder decoder_{platform::EventLoop::current()};
    platform::Subscription decoding_;
    platform::Subscription lastFrame_;
    std::function<void()> atLastFrame_;
    std::string address_;
    std::string storeName_;
    std::shared_ptr<platform::MovieClip> animation_;
};

}  // namespace zado::ui::tablechat
