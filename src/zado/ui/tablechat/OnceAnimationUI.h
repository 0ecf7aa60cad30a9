#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationLoader.h"
#include "platform/anim/AnimationSound.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace zado::ui::tablechat {

// An animation file of the content server played once where it is placed: taken from the
// device's store or else downloaded, read off the loop thread (and stored once it read), and
// played from frame 1 to its last frame, where it stops; the file's sound plays with it and
// stops when the animation is cleared. The bytes are read as an animation file only, never run.
// Only the animation asked for last plays, and none after clear(): a download or a read still
// pending is dropped with it.
class OnceAnimationUI : public platform::Sprite {
public:
    explicit OnceAnimationUI(platform::EventLoop& loop) : loop_(loop), reader_(loop) {}
    std::string className() const override { return "OnceAnimationUI"; }

    // atLastFrame runs when the animation has reached its last frame and stopped there;
    // failed when the download fails, the bytes are no animation file or the file lacks the
    // clip to play. Neither runs for an animation cleared before.
    void play(const std::string& address, const std::string& storeName,
              std::function<void()> atLastFrame, std::function<void()> failed = nullptr);
    void clear();
    // The animation shown, nullptr when none.
    const std::shared_ptr<platform::MovieClip>& animation() const { return animation_; }
    const platform::anim::AnimationSound& sound() const { return sound_; }
    // What plays, or was asked for last; empty after clear().
    const std::string& address() const { return address_; }
    const std::string& storeName() const { return storeName_; }

protected:
    // The clip of a read file to play: the file's root here; nullptr when the file lacks it.
    virtual std::shared_ptr<platform::MovieClip> clipToPlay(
        const std::shared_ptr<platform::anim::AnimationClip>& root) const;

private:
    void read(const platform::Bytes& bytes, shell::LoaderByteUI::Verdict verdict);
    void show(std::shared_ptr<const platform::anim::AnimationFile> file);
    void fail();

    platform::EventLoop& loop_;
    shell::LoaderByteUI loader_{
        [this](const platform::Bytes& bytes, shell::LoaderByteUI::Verdict verdict) {
            read(bytes, std::move(verdict));
        },
        [this] { fail(); }};
    platform::anim::AnimationLoader reader_;
    platform::Subscription reading_;
    platform::Subscription lastFrame_;
    std::function<void()> atLastFrame_;
    std::function<void()> failed_;
    std::string address_;
    std::string storeName_;
    std::shared_ptr<platform::MovieClip> animation_;
    platform::anim::AnimationSound sound_;
};

}  // namespace zado::ui::tablechat
