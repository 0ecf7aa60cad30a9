/*
 * Checks clips built from animation files: named children, pictures and placements by frame,
 * playback, tint, smoothing and clips added from another file. The tests share one small file,
 * made in memory and passed through the real reader, so a change in the reader can fail them too.
 * build turns the file into a tree of clips; the tests look up nodes by name, step frames and read
 * the bitmap that a clip holds as its first child. Only the playback test sets up an event loop
 * and a stage.
 */
#include "platform/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include "../picture/CraftedPictures.h"
#include "AnimationFixtures.h"
#include "platform/anim/AnimationReader.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/picture/PictureCache.h"

namespace platform::anim {
namespace {

using animfixtures::container;

// On refusal this records a failure with the reader's reason and returns null; the test goes on,
// since EXPECT does not stop it.
std::shared_ptr<const AnimationFile> readOrFail(const std::vector<uint8_t>& bytes) {
    std::string why;
    auto file = AnimationReader::read(bytes, why);
    EXPECT_TRUE(file) << why;
    return file ? std::make_shared<const AnimationFile>(std::move(*file)) : nullptr;
}

// A pet-like file: a body of three frames with a tintable colour layer that moves on frame 3,
// an anchor placed on frame 2, and a body picture that changes on frame 3.
std::shared_ptr<const AnimationFile> petFile() {
    // Color shows the symbol colour, which in turn holds spot as inner, so there are two levels of
    // clips below the root. anchor1 has no symbol and only marks a position.
    return readOrFail(container(
        "<animation root=\"pet\" frameRate=\"24\">"
        "<symbol id=\"pet\" frames=\"3\">"
        "<frame n=\"1\" picture=\"body1.png\" x=\"-2\" y=\"-3\"/>"
        "<frame n=\"3\" picture=\"body3.png\"/>"
        "<child name=\"Color\" symbol=\"colour\" x=\"10\" y=\"20\" tint=\"true\">"
        "<at frame=\"3\" x=\"11\" y=\"22\"/></child>"
        "<child name=\"anchor1\"><at frame=\"2\" x=\"5\" y=\"6\"/></child>"
        "</symbol>"
        "<symbol id=\"colour\" frames=\"1\"><frame n=\"1\" picture=\"colour.png\"/>"
        "<child name=\"inner\" symbol=\"spot\"/></symbol>"
        "<symbol id=\"spot\" frames=\"1\"><frame n=\"1\" picture=\"colour.png\"/></symbol>"
        "</animation>",
        {{"body1.png", crafted::png(4, 4, 0xff102030)},
         {"body3.png", crafted::png(6, 6, 0xff405060)},
         // Half transparent red: a tint must keep the alpha.
         {"colour.png", crafted::png(2, 2, 0x80ff0000)}}));
}

// The picture shown by the frame content of a clip (its first child).
std::shared_ptr<const Picture> shownPicture(const DisplayObjectContainer& clip) {
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(clip.getChildAt(0));
    return bitmap ? bitmap->picture() : nullptr;
}

TEST(AnimationClip, BuildsNamedChildrenAndPaintsAFrameOnlyWhenShown) {
    auto cache = std::make_shared<PictureCache>(1 << 20);
    auto pet = AnimationClip::build(petFile(), cache);
    EXPECT_EQ(pet->totalFrames(), 3);
    EXPECT_EQ(pet->currentFrame(), 1);
    EXPECT_EQ(cache->keptBytes(), 0u);  // nothing decoded up front

    auto colour = std::dynamic_pointer_cast<AnimationClip>(pet->findNamed("Color"));
    ASSERT_TRUE(colour);
    // inner sits inside Color and not directly in the pet, so findNamed has to search below the
    // direct children.
    EXPECT_EQ(pet->findNamed("inner")->parent(), colour.get());
    ASSERT_TRUE(pet->findNamed("anchor1"));
    EXPECT_FALSE(pet->findNamed("missing"));

    auto body = shownPicture(*pet);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->pixel(1, 1), 0xff102030u);
    // Looking at the body decoded that one picture: the cache holds exactly its bytes, and nothing
    // for body3.png or colour.png.
    EXPECT_EQ(cache->keptBytes(), body->byteSize());
    EXPECT_EQ(pet->getChildAt(0)->x(), -2);
    EXPECT_EQ(pet->getChildAt(0)->y(), -3);

    pet->gotoAndStop(3);
    EXPECT_EQ(shownPicture(*pet)->pixel(1, 1), 0xff405060u);
}

TEST(AnimationClip, PlacesChildrenAndAnchorsFrameByFrame) {
    auto pet = AnimationClip::build(petFile(), nullptr);
    auto colour = pet->findNamed("Color");
    auto anchor = pet->findNamed("anchor1");
    struct Expected {
        int frame;
        double colourX, colourY, anchorX, anchorY;
    };
    // A placement holds until the next one, so the anchor set on frame 2 is still at (5, 6) on
    // frame 3. Going from 3 back to 1 must restore the first positions: they follow from the
    // target frame, not from the frames passed.
    for (const Expected& e : {Expected{1, 10, 20, 0, 0}, Expected{2, 10, 20, 5, 6},
                              Expected{3, 11, 22, 5, 6}, Expected{1, 10, 20, 0, 0}}) {
        SCOPED_TRACE(e.frame);
        pet->gotoAndStop(e.frame);
        EXPECT_EQ(colour->x(), e.colourX);
        EXPECT_EQ(colour->y(), e.colourY);
        EXPECT_EQ(anchor->x(), e.anchorX);
        EXPECT_EQ(anchor->y(), e.anchorY);
    }
}

TEST(AnimationClip, PlayingMovesChildrenWithTheFrames) {
    ManualClock clock;
    EventLoop loop{clock};
    EventLoop::setCurrent(&loop);
    loop.setFrameIntervalMs(1);
    {
        // The inner scope destroys the stage and the pet while the loop is still alive and
        // current.
        Stage stage;
        auto pet = AnimationClip::build(petFile(), nullptr);
        stage.addChild(pet);
        pet->gotoAndPlay(1);
        // Integer division gives 1000 / 24 = 41, so this is 41 * 2 + 5 = 87 ms: past the second
        // step at 83.3 ms and short of the third at 125 ms, which would leave frame 3.
        loop.advance(1000 / 24 * 2 + 5);  // two frames on
        EXPECT_EQ(pet->currentFrame(), 3);
        EXPECT_EQ(pet->findNamed("Color")->x(), 11);
    }
    EventLoop::setCurrent(nullptr);
}

TEST(AnimationClip, TintReplacesColourKeepsAlphaAndReachesClipsWithin) {
    auto pet = AnimationClip::build(petFile(), nullptr);
    auto colour = std::dynamic_pointer_cast<AnimationClip>(pet->findNamed("Color"));
    auto inner = std::dynamic_pointer_cast<AnimationClip>(pet->findNamed("inner"));
    ASSERT_TRUE(colour && inner);
    const uint32_t plain = shownPicture(*colour)->pixel(0, 0);

    EXPECT_FALSE(pet->setTint(0x00ff00));  // the file gives the root no colour
    // The source pixel is red at alpha 0x80. The tint puts in full green, and premultiplying gives
    // 0xff * 0x80 / 0xff = 0x80 in the green byte, hence 0x80008000.
    ASSERT_TRUE(colour->setTint(0x00ff00));
    // Premultiplied: half-transparent green.
    EXPECT_EQ(shownPicture(*colour)->pixel(0, 0), 0x80008000u);
    EXPECT_EQ(shownPicture(*inner)->pixel(0, 0), 0x80008000u);
    EXPECT_EQ(shownPicture(*pet)->pixel(0, 0), 0xff102030u);  // the body keeps its own

    // An empty tint brings back the file's own colours, so tinting must not lose the plain
    // picture.
    ASSERT_TRUE(colour->setTint(std::nullopt));
    EXPECT_EQ(shownPicture(*colour)->pixel(0, 0), plain);
}

TEST(AnimationClip, SmoothingReachesEveryFramePictureOfTheFileButNoClipTakenIn) {
    auto pet = AnimationClip::build(petFile(), nullptr);
    auto guest = AnimationClip::build(
        readOrFail(container(animfixtures::oneSymbol(1, "<frame n=\"1\" picture=\"g.png\"/>"),
                             {{"g.png", crafted::png(3, 3)}})),
        nullptr);
    // anchor1 has no symbol, yet it is a container and can take in a clip.
    std::dynamic_pointer_cast<DisplayObjectContainer>(pet->findNamed("anchor1"))->addChild(guest);
    pet->setSmoothing(true);
    for (const char* name : {"Color", "inner"}) {
        auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(pet->findNamed(name));
        EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(clip->getChildAt(0))->smoothing()) << name;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(pet->getChildAt(0))->smoothing());
    // Smoothing was set on frame 1, so it has to carry over to the picture that frame 3 brings in.
    pet->gotoAndStop(3);
    EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(pet->getChildAt(0))->smoothing())
        << "a later frame's picture too";
    // The guest was already in the pet's tree when setSmoothing ran, but it comes from another
    // file and keeps its own setting.
    EXPECT_FALSE(std::dynamic_pointer_cast<Bitmap>(guest->getChildAt(0))->smoothing());
}

TEST(AnimationClip, TakesAClipOfAnotherFileIntoANamedChild) {
    auto pet = AnimationClip::build(petFile(), nullptr);
    auto rocket = AnimationClip::build(
        readOrFail(container(animfixtures::oneSymbol(2, "<frame n=\"2\" picture=\"r.png\"/>"),
                             {{"r.png", crafted::png(3, 3)}})),
        nullptr);
    auto mv = std::dynamic_pointer_cast<DisplayObjectContainer>(pet->findNamed("Color"));
    mv->addChild(rocket);
    // The rocket's file names a picture on frame 2 alone, so the clip must be moved there before
    // one can be expected.
    rocket->gotoAndStop(2);

    EXPECT_EQ(rocket->parent(), mv.get());
    EXPECT_EQ(shownPicture(*rocket)->width(), 3);
    pet->gotoAndStop(3);  // the host's frames still move the child that holds it
    EXPECT_EQ(mv->x(), 11);
    EXPECT_EQ(rocket->currentFrame(), 2);
}

}  // namespace
}  // namespace platform::anim
