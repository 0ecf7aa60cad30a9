/*
 * Tests the tone generator, the recording player and the SDL mixer player. The tones are checked
 * as bytes and frequencies, and the recording player by the names it lists. The mixer tests run
 * with an audio driver that does not exist and follow the channel handles that play() and
 * playEncoded() return: a handle answers isPlaying() and stop() for its own sound, even after its
 * slot has gone to another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <SDL.h>

#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/RecordingSoundPlayer.h"
#include "platform/sound/ToneSynthesizer.h"

using namespace platform;

namespace {

TEST(ToneSynthesizerTest, MakesAValidWaveWhosePitchFollowsTheName) {
    const Bytes wave = ToneSynthesizer::waveFor("TianHeiLe");
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 12), "WAVE");
    constexpr std::size_t kSamples =
        ToneSynthesizer::kSampleRate * ToneSynthesizer::kDurationMs / 1000;
    // A 44-byte header is followed by samples of two bytes each, on one channel.
    EXPECT_EQ(wave.size(), 44 + 2 * kSamples);
    // The same name must give the same bytes again, so the tone may not depend on chance or time.
    EXPECT_EQ(wave, ToneSynthesizer::waveFor("TianHeiLe"));

    std::map<int, int> pitches;
    for (int seat = 1; seat <= 16; ++seat) {
        const double hz = ToneSynthesizer::frequencyFor("FaYan" + std::to_string(seat));
        EXPECT_GE(hz, ToneSynthesizer::kLowestHz);
        EXPECT_LE(hz, ToneSynthesizer::kHighestHz);
        // The frequency is cut to whole hertz, so 440.2 and 440.9 count as one pitch. Of the 16
        // names at least 12 must differ in this way.
        ++pitches[static_cast<int>(hz)];
    }
    EXPECT_GE(pitches.size(), 12u) << "cues should mostly sound different";
}

TEST(RecordingSoundPlayerTest, ListsWhatWasPlayedAndWhatStillPlays) {
    RecordingSoundPlayer sounds;
    const auto cue = sounds.play("TianHeiLe");
    const auto track = sounds.play("TianHeiBGSound");
    sounds.stop(cue);
    // The list keeps the order of the calls and also the sound that was stopped.
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"TianHeiLe", "TianHeiBGSound"}));
    EXPECT_EQ(sounds.playingNames(), std::vector<std::string>{"TianHeiBGSound"});
    sounds.stopAll();
    EXPECT_FALSE(sounds.isPlaying(track));
    // Stopping the single cue above does not count as a stopAll().
    EXPECT_EQ(sounds.stopAllCount(), 1);
}

// The mixer is tried with a driver name that cannot exist, so it must fall back on its own.
struct MixerSoundPlayerTest : ::testing::Test {
    // SDL reads this variable when its audio starts, so it must be set before a test plays its
    // first sound.
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(MixerSoundPlayerTest, TheDeviceOpensWithTheFirstSoundNotBefore) {
    MixerSoundPlayer sounds;
    sounds.stopAll();
    // This handle was made by hand. Asking about it, like stopAll(), must not open the device.
    EXPECT_FALSE(sounds.isPlaying(SoundChannel{0, 1}));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_TRUE(sounds.play("KaiJu"));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MixerSoundPlayerTest, WithoutADeviceSoundsStillPlayAndStop) {
    MixerSoundPlayer sounds;
    ASSERT_TRUE(sounds.hasAudio());
    const auto first = sounds.play("KaiJu");
    // A name without a sound of its own still gets a channel, and one that differs from the first.
    const auto second = sounds.play("not in the art library");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(sounds.isPlaying(first));
    sounds.stop(first);
    EXPECT_FALSE(sounds.isPlaying(first));
    EXPECT_TRUE(sounds.isPlaying(second));
    sounds.stopAll();
    EXPECT_FALSE(sounds.isPlaying(second));
    // Stopping an empty handle must do no harm.
    sounds.stop(SoundChannel{});
}

TEST_F(MixerSoundPlayerTest, StaleHandleDoesNotStopTheSoundThatReusedItsSlot) {
    MixerSoundPlayer sounds;
    const auto old = sounds.play("BeiSha3");
    sounds.stop(old);
    const auto current = sounds.play("BeiSha7");
    // The rest proves nothing unless the second sound really took the freed slot. The old handle
    // then has the same slot, so something besides the slot must tell the two apart.
    ASSERT_EQ(current.slot, old.slot);
    sounds.stop(old);
    EXPECT_TRUE(sounds.isPlaying(current));
}

TEST_F(MixerSoundPlayerTest, LibrarySoundsAreUsedAndUndecodableOnesFallBackToATone) {
    // The lambda holds this map by reference, so it is declared before the player and outlives it.
    std::map<std::string, int> asked;
    MixerSoundPlayer sounds([&](const std::string& name) -> std::optional<Bytes> {
        ++asked[name];
        if (name == "JingSheng") {
            return ToneSynthesizer::waveFor("anything");
        }
        if (name == "Broken") {
            return Bytes{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
        }
        return std::nullopt;
    });
    // None of the 40 sounds is stopped, so the player has to find more slots while earlier ones
    // may still play.
    for (int i = 0; i < 40; ++i) {  // more than the first slots: the mixer makes room
        EXPECT_TRUE(sounds.play(i % 2 == 0 ? "JingSheng" : "Broken")) << i;
    }
    EXPECT_EQ(asked["JingSheng"], 1) << "a decoded sound is kept";
    // The failed decoding is remembered too: 20 plays of this name ask the library once.
    EXPECT_EQ(asked["Broken"], 1);
}

TEST_F(MixerSoundPlayerTest, EncodedBytesPlayOnFreedSlotsAndUndecodableOnesStaySilent) {
    MixerSoundPlayer sounds;
    const Bytes wave = ToneSynthesizer::waveFor("cue");
    // More than the first slots, each sound stopped and its slot reused by the next.
    for (int i = 0; i < 40; ++i) {
        const auto channel = sounds.playEncoded("gift/cue.wav", wave);
        ASSERT_TRUE(channel) << i;
        EXPECT_TRUE(sounds.isPlaying(channel));
        // Even rounds free their slot at once and odd ones leave the sound playing, so reused and
        // new slots both occur.
        if (i % 2 == 0) {
            sounds.stop(channel);
            EXPECT_FALSE(sounds.isPlaying(channel));
        }
    }
    const Bytes broken{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
    // Here undecodable bytes give an empty channel, whereas play() falls back to a tone.
    EXPECT_FALSE(sounds.playEncoded("gift/cue.ogg", broken)) << "no tone stands in for it";
}

}  // namespace
