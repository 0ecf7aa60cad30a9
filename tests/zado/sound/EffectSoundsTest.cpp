/*
 * Checks the short effect sounds twice: as files made by the build, with their length and format,
 * and as sounds played over a running cue. EffectSounds uses the player set on NwSoundHelper, so
 * one recorder sees cue, music and effects together. That player is a static pointer and has to be
 * cleared before a test's local recorder goes away.
 */
#include "zado/sound/EffectSounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sound/RecordingSoundPlayer.h"
#include "platform/sound/SoundFolder.h"
#include "zado/sound/NwSoundHelper.h"

namespace zado::sound {
namespace {

using Names = std::vector<std::string>;

const std::filesystem::path kSounds = std::filesystem::path(ZADO_BINARY_DIR) / "sounds";

// The build's index of its sounds: name to kind and length in ms.
std::map<std::string, std::pair<std::string, int>> soundIndex() {
    std::map<std::string, std::pair<std::string, int>> index;
    std::ifstream in(kSounds / "sounds.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string kind;
        int ms = 0;
        std::getline(fields, name, '\t');
        std::getline(fields, kind, '\t');
        fields >> ms;
        index[name] = {kind, ms};
    }
    return index;
}

TEST(EffectSoundsTest, TheBuildMakesEachEffectShortAndInTheMixersFormat) {
    const auto index = soundIndex();
    const auto lookup = platform::SoundFolder::lookupIn(kSounds);
    const struct {
        std::string_view name;
        int shortestMs;
        int longestMs;
    } effects[] = {
        {EffectSounds::kTap, 30, 60},
        {EffectSounds::kPrompt, 300, 500},
        {EffectSounds::kGift, 600, 1000},
    };
    for (const auto& effect : effects) {
        const std::string name(effect.name);
        SCOPED_TRACE(name);
        const auto found = index.find(name);
        ASSERT_NE(found, index.end());
        EXPECT_EQ(found->second.first, "effect");
        EXPECT_GE(found->second.second, effect.shortestMs);
        EXPECT_LE(found->second.second, effect.longestMs);
        const auto bytes = lookup(name);
        ASSERT_TRUE(bytes);
        // Guards the direct indexing into the header below.
        ASSERT_GT(bytes->size(), 44u);
        EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "RIFF");
        // Mono, 22050 Hz: the same as the cues and the music.
        EXPECT_EQ((*bytes)[22], 1);
        // The bytes are stored lowest first: 0x22 | 0x56 << 8 | 0 << 16 is 22050.
        EXPECT_EQ((*bytes)[24] | (*bytes)[25] << 8 | (*bytes)[26] << 16, 22050);
    }
}

// The cue with music on makes two sounds and the effects add three. All five still count as
// playing, so no effect ended the track the way a following cue would.
TEST(EffectSoundsTest, EffectsPlayOverACueAndItsMusicWithoutStoppingThem) {
    platform::RecordingSoundPlayer player;
    NwSoundHelper::setSoundPlayer(&player);
    NwSoundHelper::playSound("TianHeiLe", true);
    EffectSounds::playTap();
    EffectSounds::playPrompt();
    EffectSounds::playGift();
    EXPECT_EQ(player.playingNames(),
              (Names{"TianHeiLe", "TianHeiBGSound", "EffectTap", "EffectPrompt", "EffectGift"}));
    EXPECT_EQ(player.stopAllCount(), 0);

    // Detaches the local recorder before it is destroyed; the last check then shows that the
    // further tap did not reach it.
    NwSoundHelper::setSoundPlayer(nullptr);
    EffectSounds::playTap();  // no player: silence, nothing else
    EXPECT_EQ(player.played().size(), 5u);
}

}  // namespace
}  // namespace zado::sound
