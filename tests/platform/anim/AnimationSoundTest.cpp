/*
 * Drives an animation's sound against a recording player and checks when it starts, stops and lets
 * go of its channel. Each test builds a small file in memory and passes it in with a callback that
 * supplies the current sound layer and a name. The effects are then read from the player's records
 * or from the sound itself.
 */
#include "platform/anim/AnimationSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/RecordingSoundPlayer.h"

namespace platform::anim {
namespace {

std::shared_ptr<const AnimationFile> fileWithSound(std::optional<Sound> sound) {
    auto file = std::make_shared<AnimationFile>();
    file->symbols.push_back(Symbol{"main", 1, {}, {}});
    file->sound = std::move(sound);
    return file;
}

TEST(AnimationSound, PlaysTheFilesBytesOnceAtATimeAndStopsWhenLetGo) {
    RecordingSoundPlayer sounds;
    const auto layer = [&sounds] { return static_cast<SoundPlayer*>(&sounds); };
    const auto file = fileWithSound(Sound{"cue.ogg", {'O', 'g', 'g', 'S', 0, 2}});
    {
        AnimationSound sound(layer, file, "MobileZadoBiaoQingMC_DaXiaoBQ.zanim");
        // The channel name joins the given name and the sound's own name with a slash. The player
        // files its records under it, so the lookup below finds the six bytes.
        EXPECT_EQ(sound.name(), "MobileZadoBiaoQingMC_DaXiaoBQ.zanim/cue.ogg");
        EXPECT_FALSE(sound.isPlaying());
        sound.play();
        EXPECT_TRUE(sound.isPlaying());
        EXPECT_EQ(sounds.encodedSizes().at(sound.name()), 6u);
        // A second start replaces the first rather than leaving a copy nobody could stop.
        sound.play();
        EXPECT_EQ(sounds.played().size(), 2u);
        EXPECT_EQ(sounds.playingNames(), std::vector<std::string>{sound.name()});
        sound.stop();
        EXPECT_TRUE(sounds.playingNames().empty());
        sound.play();
        AnimationSound moved = std::move(sound);
        EXPECT_TRUE(moved.isPlaying());
        // The channel now belongs to `moved`, so this stop must not touch it. `moved` ends with
        // the block, which is what empties the list checked after it.
        sound.stop();
        EXPECT_TRUE(moved.isPlaying()) << "the moved-from sound no longer owns the channel";
    }
    EXPECT_TRUE(sounds.playingNames().empty()) << "letting go stops the sound";
}

TEST(AnimationSound, AFileWithoutSoundOrNoSoundLayerPlaysNothing) {
    RecordingSoundPlayer sounds;
    AnimationSound silent([&sounds] { return &sounds; }, fileWithSound(std::nullopt), "gift");
    silent.play();
    EXPECT_EQ(silent.name(), "");
    AnimationSound unheard([] { return nullptr; }, fileWithSound(Sound{"cue.wav", {1, 2}}), "gift");
    unheard.play();
    EXPECT_FALSE(unheard.isPlaying());
    AnimationSound none;
    none.play();
    none.stop();
    EXPECT_TRUE(sounds.played().empty());
}

TEST(AnimationSound, ALayerTakenAwayIsNeverCalledAgain) {
    auto sounds = std::make_unique<RecordingSoundPlayer>();
    SoundPlayer* current = sounds.get();
    AnimationSound sound([&current] { return current; }, fileWithSound(Sound{"cue.ogg", {1}}),
                         "gift");
    sound.play();
    EXPECT_TRUE(sound.isPlaying());
    // The pointer is cleared before the player is destroyed, so the callback, which reads
    // `current` afresh, never hands out a dangling layer.
    current = nullptr;
    sounds.reset();
    EXPECT_FALSE(sound.isPlaying());
    sound.stop();
}

}  // namespace
}  // namespace platform::anim
