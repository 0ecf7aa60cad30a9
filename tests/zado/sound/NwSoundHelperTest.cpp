/*
 * Follows the music track that NwSoundHelper ties to a cue through starting, switching and
 * stopping. The helper is static and keeps three things between calls: the player, the track of
 * the last cue and the channel that track plays on. A recorder stands in for the mixer: played()
 * is the whole history, while playingNames() lists what has not been stopped.
 */
#include "zado/sound/NwSoundHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sound/RecordingSoundPlayer.h"
#include "support/StaticHolders.h"

namespace zado::sound {
namespace {

using Names = std::vector<std::string>;

class NwSoundHelperTest : public ::testing::Test {
protected:
    // The helper outlives the fixture, so each test has to point it at its own recorder before
    // playing anything.
    void SetUp() override { NwSoundHelper::setSoundPlayer(&player); }

    platform::RecordingSoundPlayer player;
};

TEST_F(NwSoundHelperTest, ACueWithATrackStartsItAlongsideWhenTheMusicIsOn) {
    NwSoundHelper::playSound("TianHeiLe", true);
    EXPECT_EQ(player.playingNames(), (Names{"TianHeiLe", "TianHeiBGSound"}));
}

// Tries a cue without a track, one with a track and a name that is no cue; each has to end the
// running track.
TEST_F(NwSoundHelperTest, TheNextCueEndsTheTrackWhateverItIs) {
    for (const char* next : {"BeiSha2", "KaiShiTouPiao", "NoSuchCue"}) {
        SCOPED_TRACE(next);
        // Clears what the previous pass left playing; otherwise TianHeiLe would be counted twice
        // in the second pass.
        NwSoundHelper::stopAllSound();
        NwSoundHelper::playSound("TianHeiLe", true);
        NwSoundHelper::playSound(next, false);
        const Names playing = player.playingNames();
        EXPECT_EQ(std::count(playing.begin(), playing.end(), "TianHeiBGSound"), 0);
        // Only the track is cut short; the cue before plays out.
        EXPECT_EQ(std::count(playing.begin(), playing.end(), "TianHeiLe"), 1);
    }
}

// With the music off the cue's track is remembered but not started, so the switch can start it
// later.
TEST_F(NwSoundHelperTest, WithTheMusicOffTheTrackWaitsForTheSwitch) {
    NwSoundHelper::playSound("KaiShiTouPiao", false);
    EXPECT_EQ(player.played(), (Names{"KaiShiTouPiao"}));

    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.played(), (Names{"KaiShiTouPiao", "TouPiaoBGSound"}));
    NwSoundHelper::closePlayBGMusic();
    EXPECT_EQ(player.playingNames(), (Names{"KaiShiTouPiao"}));

    // Off and on again plays the track once more from its start.
    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.played().back(), "TouPiaoBGSound");
    EXPECT_EQ(player.playingNames(), (Names{"KaiShiTouPiao", "TouPiaoBGSound"}));
}

// The second start has to replace the running track. If it only added one, the first channel would
// be lost and closing could stop just the newer track.
TEST_F(NwSoundHelperTest, SwitchingTheMusicOnTwiceLeavesOneTrackThatTheSwitchCanStop) {
    NwSoundHelper::playSound("PKSound", true);
    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.playingNames(), (Names{"PKSound", "PKBGSound"}));
    NwSoundHelper::closePlayBGMusic();
    EXPECT_EQ(player.playingNames(), (Names{"PKSound"}));
}

TEST_F(NwSoundHelperTest, ANameThatIsNoCuePlaysNothingAndForgetsTheTrack) {
    NwSoundHelper::playSound("ZiYouFaYan", true);
    const std::size_t playedBefore = player.played().size();

    // Only exact cue names count: a bare prefix, a track's own name, a path, the empty name and a
    // trailing newline are all refused.
    for (const char* name : {"BeiSha", "ZiYouFaYanBGSound", "../../KaiJu", "", "KaiJu\n"}) {
        NwSoundHelper::playSound(name, true);
    }
    EXPECT_EQ(player.played().size(), playedBefore);
    EXPECT_EQ(player.playingNames(), (Names{"ZiYouFaYan"}));

    // Nothing is remembered any more, so the switch adds nothing to the history.
    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.played().size(), playedBefore);
}

// FaYan4 has no track and clears the one YiYanShiJian left, so switching on stays silent instead
// of playing music for a cue that is past.
TEST_F(NwSoundHelperTest, ACueWithoutATrackForgetsTheOneBefore) {
    NwSoundHelper::playSound("YiYanShiJian", false);
    NwSoundHelper::playSound("FaYan4", false);
    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.played(), (Names{"YiYanShiJian", "FaYan4"}));
}

// Stopping ends the sounds but not the memory: the switch brings back PKBGSound without the cue
// itself.
TEST_F(NwSoundHelperTest, StoppingAllSoundsKeepsTheRememberedTrack) {
    NwSoundHelper::playSound("CWPKSound", true);
    NwSoundHelper::stopAllSound();
    EXPECT_TRUE(player.playingNames().empty());
    EXPECT_EQ(player.stopAllCount(), 1);

    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.playingNames(), (Names{"PKBGSound"}));
}

TEST_F(NwSoundHelperTest, TheResetBetweenTestsForgetsTheTrackAndItsChannel) {
    NwSoundHelper::playSound("TianHeiLe", true);
    testsupport::StaticHolders::resetAll();
    NwSoundHelper::setSoundPlayer(&player);

    // A channel that survived the reset would be stopped here, and a remembered track would be
    // started by the next call as a third sound. Two names still playing and two played rule out
    // both.
    NwSoundHelper::closePlayBGMusic();
    NwSoundHelper::startPlayBGMusic();
    EXPECT_EQ(player.playingNames(), (Names{"TianHeiLe", "TianHeiBGSound"}));
    EXPECT_EQ(player.played().size(), 2u);
}

TEST_F(NwSoundHelperTest, WithoutAPlayerNothingSoundsAndNothingFails) {
    NwSoundHelper::setSoundPlayer(nullptr);
    NwSoundHelper::playSound("TianHeiLe", true);
    NwSoundHelper::startPlayBGMusic();
    NwSoundHelper::closePlayBGMusic();
    NwSoundHelper::stopAllSound();
    EXPECT_TRUE(player.played().empty());
}

}  // namespace
}  // namespace zado::sound
