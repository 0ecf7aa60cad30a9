#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/AnimationFile.h"
#include "platform/sound/SoundPlayer.h"

namespace platform::anim {

// The one sound an animation file may carry, played through the sound layer while the file's
// clip plays: the player starts it with the clip and stops it when the clip is unloaded, or
// replaced, at the latest when it lets go of this object. A file without a sound, or no sound
// layer, makes every call do nothing.
class AnimationSound {
public:
    // The sound layer in use now, nullptr when there is none. It is asked at every call, so a
    // sound layer taken away (at shutdown) is never called after.
    using Players = std::function<SoundPlayer*()>;

    AnimationSound() = default;
    // label tells this file's sound apart from other files' in the sound layer.
    AnimationSound(Players players, std::shared_ptr<const AnimationFile> file, std::string label);
    ~AnimationSound() { stop(); }
    AnimationSound(const AnimationSound&) = delete;
    AnimationSound& operator=(const AnimationSound&) = delete;
    AnimationSound(AnimationSound&& other) noexcept;
    AnimationSound& operator=(AnimationSound&& other) noexcept;

    // From the sound's start; a sound still playing is stopped first.
    void play();
    void stop();
    bool isPlaying() const;
    // The name the sound plays under: the label, "/" and the sound's entry; "" without a sound.
    std::string name() const;

private:
    // The layer the sound plays on, while it is still the one in use.
    SoundPlayer* playing() const;

    Players players_;
    SoundPlayer* player_ = nullptr;
    std::shared_ptr<const AnimationFile> file_;
    std::string label_;
    SoundChannel channel_;
};

}  // namespace platform::anim
