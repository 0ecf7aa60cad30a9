/*
 * Drives the decoder through a real event loop and checks what reaches the callback, on which
 * thread, and what happens once the requester or the decoder is gone. Each request yields a
 * subscription that must be held for its result to arrive, and results are delivered only while
 * the loop runs.
 */
#include "platform/picture/PictureDecoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "CraftedPictures.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using platform::Picture;
using platform::PictureDecoder;

class PictureDecoderTest : public ::testing::Test {
protected:
    struct Result {
        std::shared_ptr<const Picture> picture;
        std::string whyRefused;
        std::thread::id thread;
    };

    platform::Subscription decodeInto(std::optional<Result>& result, crafted::Bytes bytes) {
        // The callback writes through a reference, so the optional must outlive the subscription.
        // The tests declare their results before their handles, which destroys the handles first.
        return decoder.decode(std::move(bytes), [&result](std::shared_ptr<const Picture> picture,
                                                          const std::string& whyRefused) {
            result = Result{std::move(picture), whyRefused, std::this_thread::get_id()};
        });
    }
    // Two seconds at most.
    void runUntil(const std::optional<Result>& result) {
        // Stops at the first result; running out of passes is not reported here, so callers must
        // check the result themselves.
        for (int pass = 0; pass < 200 && !result; ++pass) {
            loop.runOnce(10);
        }
    }

    // Declaration order matters: the loop is built on the clock and the decoder on the loop, and
    // destruction runs in reverse.
    platform::RealClock clock;
    platform::EventLoop loop{clock};
    PictureDecoder decoder{loop};
};

TEST_F(PictureDecoderTest, HandsPicturesAndRefusalsBackOnTheLoopThread) {
    std::optional<Result> photo;
    std::optional<Result> bomb;
    const auto photoHandle = decodeInto(photo, crafted::jpeg(40, 30));
    const auto bombHandle = decodeInto(bomb, crafted::pngDeclaring(20000, 20000));
    EXPECT_FALSE(photo) << "nothing is handed back before the loop runs";
    runUntil(photo);
    runUntil(bomb);
    ASSERT_TRUE(photo && bomb);
    ASSERT_NE(photo->picture, nullptr);
    EXPECT_EQ(photo->picture->width(), 40);
    EXPECT_EQ(photo->thread, std::this_thread::get_id());
    EXPECT_EQ(bomb->picture, nullptr);
    EXPECT_NE(bomb->whyRefused.find("limit"), std::string::npos) << bomb->whyRefused;
    EXPECT_EQ(bomb->thread, std::this_thread::get_id());
}

TEST_F(PictureDecoderTest, AResetHandleDropsTheResult) {
    std::optional<Result> dropped;
    std::optional<Result> kept;
    auto droppedHandle = decodeInto(dropped, crafted::png(300, 300));
    const auto keptHandle = decodeInto(kept, crafted::png(300, 300));
    droppedHandle.reset();
    runUntil(kept);
    // The kept result may arrive before the dropped one would have, so further passes give an
    // unwanted callback the chance to show itself.
    for (int pass = 0; pass < 10; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST(PictureDecoderLifetime, ADecoderAndRequesterGoneBeforeTheResultLeaveTheLoopSound) {
    platform::RealClock clock;
    platform::EventLoop loop{clock};
    bool called = false;
    {
        PictureDecoder decoder(loop);
        // Declared after the decoder, so at the end of the block the handle goes first and the
        // decoder second, while the loop lives on to be run below.
        const auto handle =
            decoder.decode(crafted::png(500, 500), [&called](auto&&...) { called = true; });
    }
    for (int pass = 0; pass < 20; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(called);
}

}  // namespace
