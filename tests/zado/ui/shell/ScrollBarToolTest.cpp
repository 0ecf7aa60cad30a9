/*
 * Exercises a scroll box of 600 x 500 over 1000 pixels of content, so the body's y runs from 0 at
 * the top to -500 at the end. There are two ways to move it: a position from 0 to 1, set by code,
 * arrows, track or thumb and applied on the next frame, and a drag on the content, which moves the
 * body at once and leaves the position alone. Tests of the first kind therefore advance the loop
 * by a frame before they look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/util/ApplicationConst.h"

using platform::Sprite;
using platform::TouchPhase;
using zado::ui::shell::ScrollBarTool;

namespace {

// A filled rectangle gives a view both a size to lay out by and an area that takes touches.
std::shared_ptr<Sprite> block(double width, double height) {
    auto view = std::make_shared<Sprite>();
    view->graphics().beginFill(0x224466);
    view->graphics().drawRect(0, 0, width, height);
    view->graphics().endFill();
    return view;
}

// With nothing drawn it has no size, which stands for a box without a bar.
std::shared_ptr<Sprite> empty() {
    return std::make_shared<Sprite>();
}

class ScrollBarToolTest : public ShellFixture {
protected:
    // A box of 600 x 500 at the stage's origin with 1000 pixels of content and no bar.
    std::shared_ptr<ScrollBarTool> touchBox() {
        // The first two views are the arrows and the next two make up the track and the thumb;
        // then come width and height.
        auto box = stage.addChild(
            std::make_shared<ScrollBarTool>(empty(), empty(), empty(), empty(), 600, 500, loop));
        box->setCartBody(block(600, 1000));
        return box;
    }
    // The same box with a 20 pixel bar: arrows 20 high, track 20 wide.
    std::shared_ptr<ScrollBarTool> barBox() {
        auto box = stage.addChild(std::make_shared<ScrollBarTool>(
            block(20, 20), block(20, 20), block(20, 10), block(20, 10), 600, 500, loop));
        box->setCartBody(block(600, 1000));
        return box;
    }
    void nextFrame() { loop.advance(platform::EventLoop::kDefaultFrameIntervalMs); }
    // Relies on the tool's child order: track at 1, thumb at 2, up arrow at 3, down arrow at 4.
    // The cover added during a drag comes on top of these.
    static const platform::DisplayObject& thumb(const ScrollBarTool& box) {
        return *box.getChildAt(2);
    }
};

TEST_F(ScrollBarToolTest, TheBoxIsAtLeastTallEnoughForBothArrows) {
    ScrollBarTool tiny(empty(), empty(), empty(), empty(), 600, 10, loop);
    // The least height is both arrows plus 15: 0 + 0 + 15 = 15 here and 30 + 30 + 15 = 75 below.
    // Null views count as having no height.
    EXPECT_DOUBLE_EQ(tiny.scrollHeight(), 15);
    ScrollBarTool arrows(block(20, 30), block(20, 30), empty(), empty(), 600, 10, loop);
    EXPECT_DOUBLE_EQ(arrows.scrollHeight(), 75);
    ScrollBarTool missing(nullptr, nullptr, nullptr, nullptr, 600, 100, loop);
    EXPECT_DOUBLE_EQ(missing.scrollHeight(), 100);
    EXPECT_EQ(missing.getCartBody(), nullptr);
}

TEST_F(ScrollBarToolTest, PositionsAreClampedAndReachedOnTheNextFrame) {
    auto box = touchBox();
    struct Case {
        double position;
        double bodyY;
    };
    // The position is a share of the 500 pixels that do not fit, so 0.5 gives -250. Values outside
    // 0 to 1 end at the nearer limit.
    for (const Case& c : {Case{1, -500}, Case{0.5, -250}, Case{2, -500}, Case{-1, 0}}) {
        box->setPosition(c.position);
        nextFrame();
        EXPECT_DOUBLE_EQ(box->getBodyY(), c.bodyY) << c.position;
    }
    box->setPosition(1);
    EXPECT_DOUBLE_EQ(box->getBodyY(), 0) << "moves only on a frame";
    nextFrame();
    EXPECT_DOUBLE_EQ(box->getBodyY(), -500);
}

TEST_F(ScrollBarToolTest, ATouchScrollsOnlyBeyondFiveScreenPixels) {
    auto box = touchBox();
    box->setPosition(1);
    nextFrame();
    const std::size_t childrenAtRest = box->numChildren();

    touch(TouchPhase::Begin, 100, 300);
    // A move below the threshold does not shift the reference point: the next one, to 306, is
    // still measured from 300 and moves the body by 6. After that 306 is the reference, so 310 is
    // only 4 away.
    touch(TouchPhase::Move, 100, 304);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -500);
    EXPECT_EQ(box->numChildren(), childrenAtRest);
    touch(TouchPhase::Move, 100, 306);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -494);
    EXPECT_EQ(box->numChildren(), childrenAtRest + 1) << "the cover lies over the content";
    touch(TouchPhase::Move, 100, 310);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -494) << "4 more is below the threshold again";
    touch(TouchPhase::End, 100, 310);
    EXPECT_EQ(box->numChildren(), childrenAtRest);
}

TEST_F(ScrollBarToolTest, TheThresholdIsMeasuredInScreenPixels) {
    zado::util::ApplicationConst::GameScaleX = 2;
    auto box = touchBox();
    box->setPosition(1);
    nextFrame();
    touch(TouchPhase::Begin, 100, 300);
    // At a scale of 2 a move of 2 counts as 4 screen pixels and is ignored. A move of 3 counts as
    // 6, which passes the threshold and is also how far the body moves.
    touch(TouchPhase::Move, 100, 302);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -500);
    touch(TouchPhase::Move, 100, 303);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -494);
}

TEST_F(ScrollBarToolTest, ADragStaysWithinTheContent) {
    auto box = touchBox();
    touch(TouchPhase::Begin, 100, 100);
    touch(TouchPhase::Move, 100, 400);
    EXPECT_DOUBLE_EQ(box->getBodyY(), 0);
    // The reference followed the finger to 400 although the body was held at 0, so this move
    // counts as 10 - 400 = -390.
    touch(TouchPhase::Move, 100, 10);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -390);
    touch(TouchPhase::Move, 100, 1200);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -390) << "moves away from the box are not followed";
    touch(TouchPhase::End, 100, 1200);

    touch(TouchPhase::Begin, 100, 450);
    // From -390 a move of -440 would reach -830 and is held at -500. The way back, from 10 to 499,
    // adds 489 and ends at -11.
    touch(TouchPhase::Move, 100, 10);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -500);
    touch(TouchPhase::Move, 100, 499);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -11);
    touch(TouchPhase::End, 100, 499);
}

TEST_F(ScrollBarToolTest, ATouchOutsideTheBoxOrOnShortContentDoesNotDrag) {
    auto box = touchBox();
    touch(TouchPhase::Begin, 650, 100);
    touch(TouchPhase::Move, 650, 10);
    EXPECT_DOUBLE_EQ(box->getBodyY(), 0);
    touch(TouchPhase::End, 650, 10);

    // Scrolled to the end first, so that the return to the top on a new body can be seen. At 300
    // pixels the content fits in the box, so a touch neither drags it nor brings up the cover.
    box->setPosition(1);
    nextFrame();
    box->setCartBody(block(600, 300));
    EXPECT_DOUBLE_EQ(box->getBodyY(), 0);
    const std::size_t children = box->numChildren();
    touch(TouchPhase::Begin, 100, 200);
    touch(TouchPhase::Move, 100, 100);
    EXPECT_DOUBLE_EQ(box->getBodyY(), 0);
    EXPECT_EQ(box->numChildren(), children);
    touch(TouchPhase::End, 100, 100);
}

TEST_F(ScrollBarToolTest, TheBarIsLaidOutRightOfTheBox) {
    auto box = barBox();
    const auto& track = *box->getChildAt(1);
    const auto& up = *box->getChildAt(3);
    const auto& down = *box->getChildAt(4);
    EXPECT_DOUBLE_EQ(track.x(), 600);
    EXPECT_DOUBLE_EQ(track.y(), 20);
    // The track fills the space between the arrows, 500 - 20 - 20 = 460. The thumb takes the
    // visible share of it, 500 / 1000 x 460 = 230.
    EXPECT_DOUBLE_EQ(track.height(), 460);
    EXPECT_DOUBLE_EQ(up.y(), 0);
    EXPECT_DOUBLE_EQ(down.y(), 480);
    EXPECT_DOUBLE_EQ(thumb(*box).height(), 230) << "H / C x T";
    EXPECT_DOUBLE_EQ(thumb(*box).y(), 20);
    EXPECT_TRUE(thumb(*box).visible());

    box->setCartBody(block(600, 100));
    EXPECT_FALSE(thumb(*box).visible());
}

TEST_F(ScrollBarToolTest, ArrowsStepATenthAndADragLeavesThePositionAlone) {
    auto box = barBox();
    // The point lies on the down arrow, which covers y 480 to 500. One step is 0.1 of the 500
    // pixel range for the body, and 0.1 of the thumb's free travel, 460 - 230 = 230.
    tap(610, 490);
    nextFrame();
    EXPECT_DOUBLE_EQ(box->getBodyY(), -50);
    EXPECT_DOUBLE_EQ(thumb(*box).y(), 20 + 0.1 * 230);

    touch(TouchPhase::Begin, 100, 300);
    touch(TouchPhase::Move, 100, 100);
    touch(TouchPhase::End, 100, 100);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -250);
    EXPECT_DOUBLE_EQ(thumb(*box).y(), 20 + 0.1 * 230) << "the thumb does not follow a drag";

    // The drag left the body at -250 but the position at 0.1, so one step up gives 0 and the body
    // returns to the top.
    tap(610, 10);
    nextFrame();
    EXPECT_DOUBLE_EQ(box->getBodyY(), 0) << "the next step starts again from 0.1";
}

TEST_F(ScrollBarToolTest, DraggingTheThumbSetsThePosition) {
    auto box = barBox();
    // Grabs the thumb 10 below its top at 20. Moving down 115 puts the top at 135, half of its 230
    // pixel travel, and so the body at half its range.
    touch(TouchPhase::Begin, 610, 30);
    touch(TouchPhase::Move, 610, 145);
    nextFrame();
    EXPECT_DOUBLE_EQ(thumb(*box).y(), 135);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -250);
    // The thumb is still followed with the finger right of the box, unlike a drag on the content.
    // Its lowest top is 20 + 230 = 250.
    touch(TouchPhase::Move, 700, 479);
    nextFrame();
    EXPECT_DOUBLE_EQ(thumb(*box).y(), 250) << "clamped above the down arrow";
    EXPECT_DOUBLE_EQ(box->getBodyY(), -500);
    touch(TouchPhase::End, 700, 479);
    touch(TouchPhase::Move, 610, 30);
    EXPECT_DOUBLE_EQ(thumb(*box).y(), 250) << "the release ends the drag";
}

TEST_F(ScrollBarToolTest, HoldingTheTrackStepsEvery50Ms) {
    auto box = barBox();
    // This point is on the track, below the thumb's end at 250 and above the down arrow at 480.
    // The first step is taken at once, without waiting for the interval.
    touch(TouchPhase::Begin, 610, 470);
    nextFrame();
    EXPECT_DOUBLE_EQ(box->getBodyY(), -50);
    // Together with the frame already run this makes 50 ms, when the second step falls due; one
    // more frame then applies it to the body.
    loop.advance(50 - platform::EventLoop::kDefaultFrameIntervalMs);
    nextFrame();
    EXPECT_DOUBLE_EQ(box->getBodyY(), -100);
    touch(TouchPhase::End, 610, 470);
    // Long enough for four more steps, had the release not stopped the repeat.
    loop.advance(200);
    EXPECT_DOUBLE_EQ(box->getBodyY(), -100);
}

}  // namespace
