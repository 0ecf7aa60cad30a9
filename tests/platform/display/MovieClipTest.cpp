/*
 * Checks a clip's frames, first under direct calls and then as time passes. Frames count from 1,
 * and a script or a label hangs on a frame number. Time comes from a manual clock that moves only
 * when a test advances the event loop, so the frame reached after a given number of milliseconds
 * is exact. A clip has to be on the stage for its frames to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

using namespace platform;

namespace {

// The loop is built on the clock, so the clock is declared first. The current loop is a plain
// pointer to this member and is cleared before the fixture goes, or it would dangle.
struct MovieClipTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage;
    void SetUp() override { EventLoop::setCurrent(&loop); }
    void TearDown() override { EventLoop::setCurrent(nullptr); }
};

TEST_F(MovieClipTest, GotoClampsAndRunsTheFrameScript) {
    MovieClip clip(5);
    std::vector<int> entered;
    clip.addFrameScript(3, [&] { entered.push_back(clip.currentFrame()); });
    clip.gotoAndStop(3);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.isPlaying());
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 5);
    clip.gotoAndStop(-2);
    EXPECT_EQ(clip.currentFrame(), 1);
    // From frame 1: 2, 3, back to 2, then 3 again. With the first jump that enters frame 3 three
    // times, by jumping and by stepping alike.
    clip.nextFrame();
    clip.nextFrame();
    clip.prevFrame();
    clip.nextFrame();
    EXPECT_EQ(entered, (std::vector<int>{3, 3, 3}));
    // A null script takes the old one away, so the next visit adds no entry.
    clip.addFrameScript(3, nullptr);
    clip.gotoAndStop(3);
    EXPECT_EQ(entered.size(), 3u);
}

TEST_F(MovieClipTest, LabelsNameFrames) {
    MovieClip clip(10);
    clip.addFrameLabel("open", 4);
    clip.gotoAndStop("open");
    EXPECT_EQ(clip.currentFrame(), 4);
    // Frame 6 has no label of its own; the current label is the nearest one at or before it, from
    // frame 4.
    clip.gotoAndStop(6);
    EXPECT_EQ(clip.currentLabel(), "open");
    clip.gotoAndStop("missing");
    EXPECT_EQ(clip.currentFrame(), 6);
}

TEST_F(MovieClipTest, KeyframeContentLastsUntilTheNextKeyframe) {
    MovieClip clip(4);
    auto first = std::make_shared<Sprite>();
    auto third = std::make_shared<Sprite>();
    auto byCode = clip.addChild(std::make_shared<Sprite>());
    clip.setFrameContent(1, {first});
    clip.setFrameContent(3, {third});
    clip.gotoAndStop(2);
    EXPECT_EQ(first->parent(), &clip);
    clip.gotoAndStop(4);
    EXPECT_EQ(first->parent(), nullptr);
    // The keyframe's content lies at index 0, beneath the child added by code, though that child
    // was added first.
    EXPECT_EQ(clip.getChildAt(0), third);
    EXPECT_EQ(byCode->parent(), &clip);  // children added by code stay
}

TEST_F(MovieClipTest, PlaysAtItsFrameRateOnlyWhileShown) {
    loop.setFrameIntervalMs(1);  // display frames fine enough to see every clip frame
    auto clip = std::make_shared<MovieClip>(30);
    clip->play();
    loop.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 1);  // not shown: no frames

    stage.addChild(clip);
    // The second spent off the stage is not made up for: 1 + 24 = 25.
    loop.advance(1000);  // 24 frames a second
    EXPECT_EQ(clip->currentFrame(), 25);
    // 25 + 12 = 37, which in a clip of 30 frames is frame 7.
    loop.advance(500);  // 12 more, looping past 30
    EXPECT_EQ(clip->currentFrame(), 7);

    stage.removeChild(clip.get());
    loop.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 7);
}

// A table of clips started apart must not be redrawn on nearly every display frame: clips that
// play at once change on the same frames, each still counting its frames from its own start.
TEST_F(MovieClipTest, ClipsStartedApartChangeOnTheSameDisplayFrames) {
    auto first = stage.addChild(std::make_shared<MovieClip>(48));
    auto second = std::make_shared<MovieClip>(48);
    std::vector<int64_t> firstChanges;
    std::vector<int64_t> secondChanges;
    // Frame 1 gets no script because both clips begin there. With 48 frames neither clip loops
    // within the time run.
    for (int frame = 2; frame <= 48; ++frame) {
        first->addFrameScript(frame, [&] { firstChanges.push_back(clock.nowMs()); });
        second->addFrameScript(frame, [&] { secondChanges.push_back(clock.nowMs()); });
    }
    loop.advance(30);  // second starts 30 ms after first, nearer first's second frame
    stage.addChild(second);
    loop.advance(1000);
    ASSERT_EQ(firstChanges.size(), 24u);
    ASSERT_EQ(secondChanges.size(), 23u);  // a frame later than first
    EXPECT_EQ(first->currentFrame(), 25);
    EXPECT_EQ(second->currentFrame(), 24);
    // The second clip's first change falls on the first clip's second, so the lists match once
    // shifted by one.
    EXPECT_TRUE(std::equal(secondChanges.begin(), secondChanges.end(), firstChanges.begin() + 1));
}

TEST_F(MovieClipTest, AScriptMayStopTheClipOrDestroyIt) {
    auto clip = stage.addChild(std::make_shared<MovieClip>(5));
    clip->addFrameScript(5, [&] { clip->stop(); });
    clip->gotoAndPlay(1);
    // Long enough for the five frames to go round many times if the script did not stop the clip.
    loop.advance(2000);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());

    // This drops the stage's reference and the test's while the clip's own script is running. The
    // removal comes first because it needs the pointer that the reset clears.
    clip->addFrameScript(2, [&] {
        stage.removeChild(clip.get());
        clip.reset();
    });
    clip->gotoAndPlay(1);
    loop.advance(1000);
    EXPECT_EQ(clip, nullptr);
}

}  // namespace
