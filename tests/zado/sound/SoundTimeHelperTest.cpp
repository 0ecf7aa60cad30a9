/*
 * Runs SoundTimeHelper's queue on a manual clock and records the millisecond at which each sound
 * starts. An announced name starts at once if the queue is idle; otherwise it waits until the gap
 * of the name before it is over. The loop moves time only when a test advances it, so the expected
 * times are exact. Playing goes through the static NwSoundHelper, which is why music tracks appear
 * among the starts as well.
 */
#include "zado/sound/SoundTimeHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/RecordingSoundPlayer.h"
#include "zado/sound/NwSoundHelper.h"

namespace zado::sound {
namespace {

struct Start {
    int64_t atMs;
    std::string name;
    bool operator==(const Start&) const = default;
};

// Found by GoogleTest through the type's namespace, so a failed comparison prints entries such as
// KaiJu@9000 instead of raw bytes.
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name << "@" << start.atMs;
}

// Notes when each sound starts, on the loop's clock.
class StampingSoundPlayer final : public platform::SoundPlayer {
public:
    // Keeps only a reference, so the loop has to outlive the player.
    explicit StampingSoundPlayer(const platform::EventLoop& loop) : loop_(loop) {}

    // Notes the time, then passes the call on to the recorder, whose channels make stopping and
    // playingNames() work as usual.
    platform::SoundChannel play(const std::string& name) override {
        starts.push_back({loop_.nowMs(), name});
        return sounds.play(name);
    }
    platform::SoundChannel playEncoded(const std::string& name,
                                       std::span<const uint8_t> bytes) override {
        starts.push_back({loop_.nowMs(), name});
        return sounds.playEncoded(name, bytes);
    }
    void stop(platform::SoundChannel channel) override { sounds.stop(channel); }
    void stopAll() override { sounds.stopAll(); }
    bool isPlaying(platform::SoundChannel channel) const override {
        return sounds.isPlaying(channel);
    }

    std::vector<Start> starts;
    platform::RecordingSoundPlayer sounds;

private:
    const platform::EventLoop& loop_;
};

class SoundTimeHelperTest : public ::testing::Test {
protected:
    void SetUp() override { NwSoundHelper::setSoundPlayer(&player); }

    // As the engine announces: one name, then the queue started at once.
    void announce(const std::string& name, bool music) {
        queue->addSound(name);
        queue->playSound(music);
    }

    // The order of these members matters: each one refers to one above it, and destruction runs in
    // reverse, so the queue goes first and the clock last.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    StampingSoundPlayer player{loop};
    // Held by pointer so that a test can replace the queue between cases or destroy it in the
    // middle of a gap.
    std::unique_ptr<SoundTimeHelper> queue = std::make_unique<SoundTimeHelper>(loop);
};

// The gap belongs to the name just taken from the queue: KaiJu at 0 waits 9000, then TianHeiLe
// waits 5000, which puts FaYan2 at 14000.
TEST_F(SoundTimeHelperTest, NamesAnnouncedTogetherStartOneGapApart) {
    const struct {
        std::vector<std::string> names;
        std::vector<Start> starts;
    } cases[] = {
        {{"BeiSha3", "BeiSha7"}, {{0, "BeiSha3"}, {2000, "BeiSha7"}}},
        {{"KaiJu", "TianHeiLe", "FaYan2"}, {{0, "KaiJu"}, {9000, "TianHeiLe"}, {14000, "FaYan2"}}},
        {{"PKSound", "CWPKSound", "JingSheng"},
         {{0, "PKSound"}, {1200, "CWPKSound"}, {3000, "JingSheng"}}},
        {{"XunMengChaRen", "ZiYouFaYan", "YiYanShiJian", "ShaShouSheng"},
         {{0, "XunMengChaRen"},
          {4000, "ZiYouFaYan"},
          {7000, "YiYanShiJian"},
          {10000, "ShaShouSheng"}}},
        // Names that are no cue play nothing and still take their gap.
        {{"Unknown", "BeiSha1"}, {{1, "BeiSha1"}}},
        {{"BeiSha", "KaiShiTouPiao", "KaiJu"}, {{2000, "KaiShiTouPiao"}, {3000, "KaiJu"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.front());
        // Each case starts again from time 0 with a fresh queue, so no gap or name of the case
        // before shifts its times.
        clock.set(0);
        player.starts.clear();
        queue = std::make_unique<SoundTimeHelper>(loop);
        for (const auto& name : c.names) {
            announce(name, false);
        }
        // Longer than any case needs; the latest expected start is at 14000.
        loop.advance(20000);
        EXPECT_EQ(player.starts, c.starts);
    }
}

TEST_F(SoundTimeHelperTest, ANameAnnouncedDuringAGapWaitsForItsEnd) {
    announce("BeiSha1", false);
    loop.advance(500);
    announce("FaYan2", false);
    // 500 + 1499 = 1999, one millisecond before BeiSha1's gap ends.
    loop.advance(1499);
    EXPECT_EQ(player.starts.size(), 1u);
    loop.advance(1);
    EXPECT_EQ(player.starts.back(), (Start{2000, "FaYan2"}));

    // Once the last gap is over the queue is idle, and the next name starts at once.
    loop.advance(3500);
    announce("KaiJu", false);
    EXPECT_EQ(player.starts.back(), (Start{5500, "KaiJu"}));
}

// The second announcement falls into the gap with the opposite switch, and that value has no
// effect: KaiShiTouPiao plays at 5000 with the setting TianHeiLe was started with.
TEST_F(SoundTimeHelperTest, NamesAfterAGapPlayWithTheMusicSwitchOfTheStartBeforeIt) {
    for (bool storedMusic : {false, true}) {
        SCOPED_TRACE(storedMusic);
        clock.set(0);
        player.starts.clear();
        queue = std::make_unique<SoundTimeHelper>(loop);
        announce("TianHeiLe", storedMusic);
        announce("KaiShiTouPiao", !storedMusic);
        loop.advance(5000);

        std::vector<Start> expected = {{0, "TianHeiLe"}};
        if (storedMusic) {
            expected.push_back({0, "TianHeiBGSound"});
        }
        expected.push_back({5000, "KaiShiTouPiao"});
        if (storedMusic) {
            expected.push_back({5000, "TouPiaoBGSound"});
        }
        EXPECT_EQ(player.starts, expected);
    }
}

// The track runs on through the whole gap and ends at 5000, when BeiSha5 starts. TianHeiLe stays
// in the list because only the track is stopped.
TEST_F(SoundTimeHelperTest, TheTrackEndsWhenTheNextCueStarts) {
    announce("TianHeiLe", true);
    announce("BeiSha5", true);
    loop.advance(4999);
    EXPECT_EQ(player.sounds.playingNames(),
              (std::vector<std::string>{"TianHeiLe", "TianHeiBGSound"}));
    loop.advance(1);
    EXPECT_EQ(player.sounds.playingNames(), (std::vector<std::string>{"TianHeiLe", "BeiSha5"}));
}

TEST_F(SoundTimeHelperTest, TheMusicSwitchStartsAndStopsTheTrackOfTheLastCue) {
    announce("KaiShiTouPiao", false);
    loop.advance(300);
    // The switch does not wait in the queue: it acts at 300, in the middle of the gap.
    queue->startPlayBGMusic();
    EXPECT_EQ(player.starts.back(), (Start{300, "TouPiaoBGSound"}));
    queue->closePlayBGMusic();
    EXPECT_EQ(player.sounds.playingNames(), (std::vector<std::string>{"KaiShiTouPiao"}));
}

// Clearing at 100 drops BeiSha2 and BeiSha3, but the gap of BeiSha1 still ends at 2000. FaYan9,
// announced at 1000, therefore waits; had clearing also ended the gap, it would have started at
// once.
TEST_F(SoundTimeHelperTest, ClearingEmptiesTheQueueButLetsTheRunningGapRunOut) {
    for (const char* name : {"BeiSha1", "BeiSha2", "BeiSha3"}) {
        announce(name, false);
    }
    loop.advance(100);
    queue->cleanSoundList();
    loop.advance(900);
    announce("FaYan9", false);
    loop.advance(10000);
    EXPECT_EQ(player.starts, (std::vector<Start>{{0, "BeiSha1"}, {2000, "FaYan9"}}));
}

TEST_F(SoundTimeHelperTest, AQueueDestroyedDuringAGapPlaysNothingMore) {
    announce("KaiJu", false);
    announce("BeiSha1", false);
    // A gap is still running and BeiSha1 is waiting. The loop goes on after the queue is gone, so
    // the pending wake-up must no longer reach it.
    queue.reset();
    loop.advance(10000);
    EXPECT_EQ(player.starts, (std::vector<Start>{{0, "KaiJu"}}));
}

}  // namespace
}  // namespace zado::sound
