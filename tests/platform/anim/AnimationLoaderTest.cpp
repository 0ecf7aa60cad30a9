/*
 * Checks that the loader hands files and refusals to their callbacks on the thread that runs the
 * loop. Three loads are started together: a good file, a refused one and one whose handle is
 * dropped at once. The loop then runs in short passes until the first two have answered, and the
 * test compares what the callbacks recorded.
 */
#include "platform/anim/AnimationLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "../picture/CraftedPictures.h"
#include "AnimationFixtures.h"
#include "platform/loop/Clock.h"

namespace platform::anim {
namespace {

struct Result {
    std::shared_ptr<const AnimationFile> file;
    std::string whyRefused;
    std::thread::id thread;
};

TEST(AnimationLoader, HandsFilesAndRefusalsBackOnTheLoopThreadOrNotAtAllWhenDropped) {
    RealClock clock;
    EventLoop loop{clock};
    AnimationLoader loader{loop};
    auto into = [](std::optional<Result>& result) {
        // The callback writes through a reference, so the optional passed in must outlive the
        // load.
        return [&result](std::shared_ptr<const AnimationFile> file, const std::string& why) {
            result = Result{std::move(file), why, std::this_thread::get_id()};
        };
    };
    std::optional<Result> good;
    std::optional<Result> bad;
    std::optional<Result> dropped;
    const auto goodHandle = loader.load(
        animfixtures::container(animfixtures::oneSymbol(2, "<frame n=\"1\" picture=\"f.png\"/>"),
                                {{"f.png", crafted::png(2, 2)}}),
        into(good));
    const auto badHandle = loader.load(crafted::text("no zip"), into(bad));
    auto droppedHandle = loader.load(crafted::text("no zip"), into(dropped));
    // Dropping the handle cancels the callback, which is why the other two handles are kept in
    // variables.
    droppedHandle.reset();
    EXPECT_FALSE(good) << "nothing is handed back before the loop runs";
    // At most 200 passes of about 10 ms, some two seconds, so a load that does not answer fails
    // the test instead of hanging it.
    for (int pass = 0; pass < 200 && !(good && bad); ++pass) {
        loop.runOnce(10);
    }
    ASSERT_TRUE(good && bad);
    ASSERT_TRUE(good->file) << good->whyRefused;
    EXPECT_EQ(good->file->symbols.at(0).frames, 2);
    EXPECT_EQ(good->thread, std::this_thread::get_id());
    EXPECT_FALSE(bad->file);
    EXPECT_NE(bad->whyRefused.find("no valid ZIP"), std::string::npos) << bad->whyRefused;
    EXPECT_EQ(bad->thread, std::this_thread::get_id());
    loop.runOnce(10);
    EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace platform::anim
