/*
 * Plays emotes and gifts from a scripted content server on a hand-driven loop and checks when they
 * appear, end, fall silent and are dropped. Helper functions build small animation files in
 * memory. A test starts a play, answers the request by its index, turns the loop until the worker
 * has read the bytes, then advances time to reach the last frame. The HTTP client, the sound
 * player and the stores are handed to static holders, so the fixture sets them before a play
 * begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/anim/AnimationFixtures.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/picture/CraftedPictures.h"
#include "platform/sound/RecordingSoundPlayer.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/tablechat/BiaoQingUI.h"
#include "zado/ui/tablechat/LoaderPresentUI.h"
#include "zado/util/SaveData.h"

using common::util::StaticHttpClientContainer;
using zado::ui::tablechat::BiaoQingUI;
using zado::ui::tablechat::LoaderPresentUI;
using zado::ui::tablechat::OnceAnimationUI;
using zado::util::SaveData;

namespace {

// The builders produce byte vectors while the scripted client takes a string body. Building from
// the iterator pair keeps zero bytes, which a C string would stop at.
std::string text(const crafted::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// An emote file: a root holding the clip MV of `frames` frames and a decoy clip beside it,
// with a sound when asked.
std::string emoteFile(int frames, bool withMV = true, bool withSound = false) {
    std::string mvFrames;
    for (int frame = 1; frame <= frames; ++frame) {
        mvFrames += "<frame n=\"" + std::to_string(frame) + "\" picture=\"f.png\"/>";
    }
    // Without MV the child is named "mv" in lower case, though its symbol is still there, so the
    // file reads well and only an exact match on the child's name fails. The offset 30,40 lets a
    // test see whether the clip keeps its place in the root.
    const std::string manifest =
        std::string("<animation root=\"main\"") + (withSound ? " sound=\"cue.wav\"" : "") +
        "><symbol id=\"main\" frames=\"1\"><child name=\"" + (withMV ? "MV" : "mv") +
        "\" symbol=\"mv\" x=\"30\" y=\"40\"/><child name=\"decoy\" symbol=\"decoy\"/></symbol>"
        "<symbol id=\"mv\" frames=\"" +
        std::to_string(frames) + "\">" + mvFrames +
        "</symbol><symbol id=\"decoy\" frames=\"1\"><frame n=\"1\" picture=\"f.png\"/></symbol>"
        "</animation>";
    std::vector<std::pair<std::string, animfixtures::Bytes>> entries{{"f.png", crafted::png(8, 8)}};
    if (withSound) {
        // The entry has to carry the name given in the manifest's sound attribute. The body is
        // only a header-like text, as the recording player stands in for real playback.
        entries.emplace_back("cue.wav", crafted::text("RIFF....WAVE"));
    }
    return text(animfixtures::container(manifest, std::move(entries)));
}

// A gift file: its root plays `frames` frames, with a sound.
std::string giftFile(int frames) {
    const std::string manifest =
        "<animation root=\"main\" sound=\"cue.ogg\"><symbol id=\"main\" frames=\"" +
        std::to_string(frames) + "\"><frame n=\"1\" picture=\"f.png\"/></symbol></animation>";
    return text(animfixtures::container(
        manifest, {{"f.png", crafted::png(8, 8)}, {"cue.ogg", crafted::text("OggS")}}));
}

// The players on the stage, fed by a scripted content server, with the sound layer recorded.
class OnceAnimationUITest : public ShellFixture {
protected:
    OnceAnimationUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        SaveData::setBackends(stores, credentials);
        zado::sound::NwSoundHelper::setSoundPlayer(&sounds);
        stage.addChild(emote);
        stage.addChild(gift);
    }
    // This body runs before the members are destroyed, so the static holders let go of http and
    // sounds while both still exist.
    ~OnceAnimationUITest() override {
        zado::sound::NwSoundHelper::setSoundPlayer(nullptr);
        StaticHttpClientContainer::setHttpClient(nullptr);
    }

    // The bytes are read on a worker: turns the loop until the player shows an animation, or
    // until `done` holds, two seconds at most.
    static bool shown(const OnceAnimationUI& player) { return player.animation() != nullptr; }
    // The condition is asked before each pass, so one that already holds costs no turn, and once
    // more at the end to catch a result that came in the last pass.
    template <typename Done>
    bool runUntil(Done done) {
        for (int pass = 0; pass < 200 && !done(); ++pass) {
            loop.runOnce(10);
        }
        return done();
    }
    bool runUntilShown(const OnceAnimationUI& player) {
        return runUntil([&] { return shown(player); });
    }
    const OnceAnimationUI& emotePlayer() const { return emote->loader(); }

    // The client, stores and sound player are declared before the two players and so are destroyed
    // after them. overHeard comes after emote and overs because its initialiser uses the one and
    // its callback counts in the other.
    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::RecordingSoundPlayer sounds;
    std::shared_ptr<BiaoQingUI> emote = std::make_shared<BiaoQingUI>(loop);
    std::shared_ptr<LoaderPresentUI> gift = std::make_shared<LoaderPresentUI>(loop);
    int overs = 0;
    platform::Subscription overHeard =
        emote->addEventListener(BiaoQingUI::BIAO_QING_OVER, [this] { ++overs; });
};

TEST_F(OnceAnimationUITest, AnEmotePlaysOnlyItsMVOnceWithItsSoundAndStaysOnTheLastFrame) {
    emote->playBiaoQing("http://cdn/emote/GanBeiBQ.zanim", "MobileZadoBiaoQingMC_GanBeiBQ.zanim");
    ASSERT_EQ(http.requestCount(), 1u);
    http.respond(0, emoteFile(3, true, true));
    ASSERT_TRUE(runUntilShown(emotePlayer()));
    const auto& clip = *emotePlayer().animation();
    EXPECT_EQ(clip.name(), "MV");
    EXPECT_EQ(clip.totalFrames(), 3);
    // The manifest places MV at 30,40 inside the root. Taken out and shown alone, the clip stands
    // at 0,0 instead.
    EXPECT_EQ(clip.x(), 0);
    EXPECT_EQ(clip.y(), 0);
    ASSERT_EQ(emotePlayer().numChildren(), 1u) << "the rest of the root is not shown";
    // The sound is known by the store name followed by the entry's name in the file, which keeps
    // equal entry names of different emotes apart.
    EXPECT_EQ(sounds.playingNames(),
              std::vector<std::string>{"MobileZadoBiaoQingMC_GanBeiBQ.zanim/cue.wav"});
    EXPECT_EQ(overs, 0);
    loop.advance(1000);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(overs, 1);
    // More time after the end must not raise the over event again, so the count stays at 1.
    loop.advance(1000);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(shown(emotePlayer())) << "the last frame stays until the emote is cleared";
    emote->removeAllBiaoQing();
    EXPECT_FALSE(shown(emotePlayer()));
    EXPECT_TRUE(sounds.playingNames().empty()) << "clearing the emote stops its sound";
    // Downloaded bytes that read were stored: the next play needs no download.
    emote->playBiaoQing("http://cdn/emote/GanBeiBQ.zanim", "MobileZadoBiaoQingMC_GanBeiBQ.zanim");
    // The count is still the 1 from the first play, so these bytes came from the store. They are
    // read on the worker again, hence the wait below.
    EXPECT_EQ(http.requestCount(), 1u);
    ASSERT_TRUE(runUntilShown(emotePlayer()));
}

TEST_F(OnceAnimationUITest, AOneFrameEmoteEndsAtTheFirstDisplayFrame) {
    emote->playBiaoQing("http://cdn/emote/a", "");
    http.respond(0, emoteFile(1));
    ASSERT_TRUE(runUntilShown(emotePlayer()));
    // A clip of one frame is on its last frame from the start, so no frame change can announce the
    // end. The over event has to come from the display frame itself.
    loop.advance(50);
    EXPECT_EQ(overs, 1);
}

TEST_F(OnceAnimationUITest, AGiftStaysOrGoesAtItsLastFrameAndItsSoundStopsWithIt) {
    for (const std::string option : {"stop", "remove", ""}) {
        // The client keeps counting requests across the loop, so the index of the coming one is
        // taken before the play starts.
        const std::size_t request = http.requestCount();
        gift->showPresent("http://cdn/gift/12", option, "");
        http.respond(request, giftFile(2));
        ASSERT_TRUE(runUntilShown(*gift)) << option;
        EXPECT_TRUE(gift->sound().isPlaying()) << option;
        loop.advance(1000);
        // Only "remove" takes the gift away at its last frame. An empty option acts like "stop":
        // the picture stays and its sound is still playing until removePresent.
        EXPECT_EQ(shown(*gift), option != "remove") << option;
        EXPECT_EQ(gift->sound().isPlaying(), option != "remove") << option;
        gift->removePresent();
        EXPECT_FALSE(shown(*gift));
        EXPECT_TRUE(sounds.playingNames().empty()) << option;
    }
}

TEST_F(OnceAnimationUITest, ClearingDropsADownloadOrAReadStillPending) {
    emote->playBiaoQing("http://cdn/emote/a", "");
    // A second play replaces the first, so request 0 is cancelled without any explicit clearing.
    emote->playBiaoQing("http://cdn/emote/b", "");
    EXPECT_TRUE(http.isCancelled(0));
    emote->removeAllBiaoQing();
    EXPECT_TRUE(http.isCancelled(1));
    // Bytes already being read when the emote is taken away are dropped too.
    emote->playBiaoQing("http://cdn/emote/c", "");
    http.respond(2, emoteFile(2));
    // The loop is not turned between the answer and the removal, so the result of the read cannot
    // have been delivered yet.
    emote->removeAllBiaoQing();
    gift->showPresent("http://cdn/gift/3", "stop", "");
    http.respond(3, giftFile(2));
    gift->removePresent();
    // Nothing is expected to happen, so there is no condition to wait for. A fixed 30 passes give
    // the worker time to hand over a late result that would show the fault.
    for (int pass = 0; pass < 30; ++pass) {
        loop.runOnce(10);
    }
    loop.advance(1000);
    EXPECT_FALSE(shown(emotePlayer()));
    EXPECT_FALSE(shown(*gift));
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(sounds.played().empty());
}

TEST_F(OnceAnimationUITest, AFailingEmoteEndsAtOnceAndUnreadableBytesLeaveTheStore) {
    struct Case {
        const char* what;
        std::string body;
        long status;
    };
    const Case cases[] = {
        {"a missing file", "", 404},
        {"bytes that are no animation file", "<script>alert(1)</script>", 200},
        {"a picture strip", text(crafted::png(120, 40)), 200},
        {"a file without MV", emoteFile(2, false), 200},
    };
    // Each case ends in exactly one over event and nothing shown, whether the download, the
    // reading or the search for MV fails. A caller waiting for the event is therefore not left
    // hanging.
    for (const Case& c : cases) {
        overs = 0;
        const std::size_t request = http.requestCount();
        emote->playBiaoQing("http://cdn/emote/x", "");
        http.respond(request, c.body, c.status);
        EXPECT_TRUE(runUntil([&] { return overs > 0; })) << c.what;
        EXPECT_EQ(overs, 1) << c.what;
        EXPECT_FALSE(shown(emotePlayer())) << c.what;
    }
    const std::string store = "MobileZadoBiaoQingMC_DaKuBQ.zanim";
    // The broken bytes are planted in the store under the name played below, so the failure comes
    // from the stored copy and no reply has to be scripted.
    SaveData::saveZadoGameResource(store, crafted::text("broken"));
    overs = 0;
    emote->playBiaoQing("http://cdn/emote/DaKuBQ.zanim", store);
    EXPECT_TRUE(runUntil([&] { return overs > 0; }));
    EXPECT_FALSE(SaveData::getZadoGameResource(store)) << "unreadable bytes are not kept";
}

}  // namespace
