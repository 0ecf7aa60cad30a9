#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/picture/CraftedPictures.h"
#include "support/ShellFixture.h"
#include "zado/ui/tablechat/BiaoQingUI.h"
#include "zado/ui/tablechat/LoaderPresentUI.h"

using common::util::StaticHttpClientContainer;
using zado::ui::tablechat::BiaoQingUI;
using zado::ui::tablechat::LoaderPresentUI;
using zado::ui::tablechat::OnceAnimationUI;

namespace {

std::string text(const crafted::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The players on the stage, fed by a scripted content server.
class OnceAnimationUITest : public ShellFixture {
protected:
    OnceAnimationUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        stage.addChild(emote);
        stage.addChild(gift);
    }
    ~OnceAnimationUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // The bytes are decoded on a worker: runs the loop until the player shows an animation,
    // for two seconds at most.
    static bool shown(const OnceAnimationUI& player) { return player.animation() != nullptr; }
    bool runUntilShown(const OnceAnimationUI& player) {
        for (int pass = 0; pass < 200 && !shown(player); ++pass) {
            loop.runOnce(10);
        }
        return shown(player);
    }
    void runAWhile() {
        for (int pass = 0; pass < 20; ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ScriptedHttpClient http;
    std::shared_ptr<BiaoQingUI> emote = std::make_shared<BiaoQingUI>();
    std::shared_ptr<LoaderPresentUI> gift = std::make_shared<LoaderPresentUI>();
    int overs = 0;
    platform::Subscription overHeard =
        emote->addEventListener(BiaoQingUI::BIAO_QING_OVER, [this] { ++overs; });
};

TEST_F(OnceAnimationUITest, AStripPlaysOnceAndStopsOnItsLastFrame) {
    emote->playBiaoQing("http://cdn/emote/GanBeiBQ", "");
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://cdn/emote/GanBeiBQ");
    http.respond(0, text(crafted::png(3 * 40, 40, 0xff00ff00)));
    ASSERT_TRUE(runUntilShown(*emote));
    const auto& clip = *emote->animation();
    EXPECT_EQ(clip.totalFrames(), 3);
    EXPECT_EQ(overs, 0);
    loop.advance(1000);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(overs, 1);
    // Each frame is one square of the strip.
    ASSERT_EQ(clip.numChildren(), 1u);
    const auto& frame = static_cast<const platform::Bitmap&>(*clip.getChildAt(0));
    EXPECT_EQ(frame.picture()->width(), 40);
    EXPECT_EQ(frame.picture()->height(), 40);
    EXPECT_EQ(frame.picture()->pixel(39, 39), 0xff00ff00u);
    loop.advance(1000);
    EXPECT_EQ(overs, 1);
}

TEST_F(OnceAnimationUITest, AGiftStaysOrGoesAtItsLastFrame) {
    for (const std::string option : {"stop", "remove", ""}) {
        const std::size_t request = http.requestCount();
        gift->showPresent("http://cdn/gift/12", option, "");
        http.respond(request, text(crafted::png(2 * 30, 30)));
        ASSERT_TRUE(runUntilShown(*gift)) << option;
        loop.advance(1000);
        EXPECT_EQ(shown(*gift), option != "remove") << option;
        gift->removePresent();
        EXPECT_FALSE(shown(*gift));
    }
}

TEST_F(OnceAnimationUITest, OnlyTheLastAskedForPlaysAndNoneAfterARemoval) {
    emote->playBiaoQing("http://cdn/emote/a", "");
    emote->playBiaoQing("http://cdn/emote/b", "");
    EXPECT_TRUE(http.isCancelled(0));
    emote->removeAllBiaoQing();
    EXPECT_TRUE(http.isCancelled(1));
    // Bytes already decoding when the emote is taken away are dropped too.
    emote->playBiaoQing("http://cdn/emote/c", "");
    http.respond(2, text(crafted::png(40, 40)));
    emote->removeAllBiaoQing();
    runAWhile();
    loop.advance(1000);
    EXPECT_FALSE(shown(*emote));
    EXPECT_EQ(overs, 0);
}

TEST_F(OnceAnimationUITest, BytesThatAreNoStripShowNothing) {
    const crafted::Bytes refused[] = {crafted::text("<script>alert(1)</script>"),
                                      crafted::png(30, 40), crafted::pngDeclaring(1 << 20, 40)};
    for (const auto& bytes : refused) {
        const std::size_t request = http.requestCount();
        emote->playBiaoQing("http://cdn/emote/x", "");
        http.respond(request, text(bytes));
        runAWhile();
        loop.advance(1000);
        EXPECT_FALSE(shown(*emote)) << request;
    }
    EXPECT_EQ(overs, 0);
}

}  // namespace
