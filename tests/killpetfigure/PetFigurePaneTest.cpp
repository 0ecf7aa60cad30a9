/*
 * Tests the pet pane through the figure object that owns it. Each test puts motion and part files
 * into the store, or answers their downloads by hand, then requests a pet with a motion and a play
 * type. A pet is shown in a fixed order: request, wait for the complete event, dealShowFigure(),
 * and only then at() to move the clock. Two counters record the complete and the motion-over
 * events. Motions run at 24 frames a second, so k frames have elapsed at k * 1000 / 24 ms; the
 * tests add 1 because the integer division cuts the fraction off.
 */
#include "killpetfigure/PetFigurePane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PetFixture.h"
#include "killpetfigure/ZadoPetFigureMain.h"
#include "platform/display/DisplayObjectContainer.h"

namespace killpetfigure {
namespace {

using platform::anim::AnimationClip;
using zado::util::SaveData;

// Pet 7 has figure type 2 and pet 4 figure type 3.
class PetFigurePaneTest : public PetFixture {
protected:
    PetFigurePaneTest() {
        // Some tests tell 1291 ms from 1292 ms, so the loop's frame interval has to be as fine as
        // one millisecond.
        loop.setFrameIntervalMs(1);
        stage.addChild(pet);
        completes = pet->addEventListener(ZadoPetFigureMain::LOAD_PET_COMPLETE_EVENT,
                                          [this] { ++completeCount; });
        overs = pet->addEventListener(ZadoPetFigureMain::PET_MOTION_PLAY_OVER_EVENT,
                                      [this] { ++overCount; });
        // With both bodies stored, a request for pet 7 or 4 can download only its motion and its
        // parts.
        store("Body_7.zanim", petfixture::bodyFile());
        store("Body_4.zanim", petfixture::bodyFile());
    }

    // Starts a load without waiting for it. Motion type 1 takes a figure file and 0 a portrait
    // file, named by figure type and motion number: pet 7 with type 1 and motion 5 needs
    // figure_2_5.zanim.
    void request(const std::string& petString, int motionType, int motionNumber, int playType) {
        pet->setPetInfo(kCdn, petString);
        pet->playActionByMotionNumber(motionType, motionNumber, playType);
    }
    // Requests and shows the pet as a holder does once it has loaded.
    void show(const std::string& petString, int motionType, int motionNumber, int playType = 1) {
        // Waiting for a count above the earlier one lets a test call show() more than once.
        const int before = completeCount;
        request(petString, motionType, motionNumber, playType);
        ASSERT_TRUE(pump([&] { return completeCount > before; }));
        pet->dealShowFigure();
        shownAt = clock.nowMs();
    }
    // Moves the clock to that many milliseconds after the motion started.
    void at(int64_t ms) { loop.advance(shownAt + ms - clock.nowMs()); }
    // Needs a motion on show; frames count from 1.
    int frame() const { return pet->pane().motionOnShow()->currentFrame(); }
    // The clip placed in a named anchor of the motion on show, nullptr when none.
    std::shared_ptr<platform::DisplayObject> placedIn(const std::string& anchor) const {
        auto found = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            pet->pane().motionOnShow()->findNamed(anchor));
        // A missing anchor and an empty one give the same answer.
        return found && found->numChildren() > 0 ? found->getChildAt(0) : nullptr;
    }
    // The tint is read from the child named "Color", not from the placed clip itself. A missing
    // clip or child gives nullopt, just as an untinted one does.
    std::optional<uint32_t> tintIn(const std::string& anchor) const {
        auto clip = std::dynamic_pointer_cast<AnimationClip>(placedIn(anchor));
        auto color =
            clip ? std::dynamic_pointer_cast<AnimationClip>(clip->findNamed("Color")) : nullptr;
        return color ? color->tint() : std::nullopt;
    }

    std::shared_ptr<ZadoPetFigureMain> pet = std::make_shared<ZadoPetFigureMain>(loop);
    int completeCount = 0;
    int overCount = 0;
    int64_t shownAt = 0;
    // Declared last, so both subscriptions are released before the counters and the pet that their
    // listeners use.
    platform::Subscription completes;
    platform::Subscription overs;
};

TEST_F(PetFigurePaneTest, AThirtyFrameOnceMotionShowsFrameKAtElapsedKAndEndsAtElapsed31) {
    store("figure_2_5.zanim", petfixture::motionFile(30));
    show("7", 1, 5);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(pet->pane().isPlaying());
    // One frame lasts 41.67 ms, so 42 is the first whole millisecond with one frame elapsed. A
    // once motion shows frame 1 at elapsed 0 and again at 1; from there the frame equals the
    // elapsed count.
    at(1000 / 24 + 1);  // elapsed 1
    EXPECT_EQ(frame(), 1);
    at(2 * 1000 / 24 + 1);
    EXPECT_EQ(frame(), 2);
    at(1250);  // elapsed 30
    EXPECT_EQ(frame(), 30);
    at(1291);  // elapsed 30.98
    EXPECT_EQ(overCount, 0);
    // 1292 * 24 / 1000 is 31.008, one past the last frame: the motion ends but stays on frame 30.
    at(1292);  // elapsed 31
    EXPECT_EQ(frame(), 30);
    EXPECT_EQ(overCount, 1);
    EXPECT_FALSE(pet->pane().isPlaying());
    EXPECT_EQ(pet->getMotionNumber(), 5);
}

TEST_F(PetFigurePaneTest, ALoopingMotionWrapsFromItsLastFrameToTheFirstAndNeverEnds) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    show("7", 1, 2);
    // A loop shows elapsed % 30 + 1, one frame ahead of a once motion: elapsed 29 gives frame 30,
    // and 30 gives frame 1.
    at(1209);  // elapsed 29
    EXPECT_EQ(frame(), 30);
    at(1250);  // elapsed 30
    EXPECT_EQ(frame(), 1);
    // Ten loops of 1250 ms and 42 ms more make 301 elapsed frames, and 301 % 30 + 1 = 2.
    at(10 * 1250 + 42);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(overCount, 0);
    EXPECT_TRUE(pet->pane().isPlaying());

    stage.removeChild(pet.get());
    EXPECT_FALSE(pet->pane().isTicking()) << "off the display nothing ticks";
    // The time off the display counts as well: 305 frames have elapsed since the start, and 305 %
    // 30 + 1 = 6.
    at(10 * 1250 + 5 * 1000 / 24 + 1);
    stage.addChild(pet);
    EXPECT_TRUE(pet->pane().isTicking());
    EXPECT_EQ(frame(), 6) << "back on the display on the clock's frame";
}

// Sixteen pets shown apart must not each change on display frames of their own: a pet's frames
// fall on the ticks of the loop's frame clock, as every clip's do.
TEST_F(PetFigurePaneTest, APetShownBetweenTicksChangesFramesOnTheClocksTicks) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    loop.advance(1000 + 30);  // 30 ms after tick 24, nearer tick 25
    show("7", 1, 2);
    std::vector<int64_t> changes;
    // Steps one millisecond at a time, so each change is noted at the exact millisecond where it
    // shows.
    for (int lastFrame = frame(); clock.nowMs() < 2000;) {
        loop.advance(1);
        if (frame() != lastFrame) {
            lastFrame = frame();
            changes.push_back(clock.nowMs());
        }
    }
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), 1084) << "frame 2 on tick 26 (1083.3 ms)";
    for (const int64_t ms : changes) {
        // A remainder below 24 means that a tick fell within the last millisecond: 1084 * 24 =
        // 26016 leaves 16.
        EXPECT_LT(ms * 24 % 1000, 24) << ms << " ms is no tick's first millisecond";
    }
    // Ticks 26 to 48 change the frame, the last of them at exactly 2000 ms: 48 - 26 + 1 = 23.
    EXPECT_EQ(changes.size(), 23u);
}

TEST_F(PetFigurePaneTest, APortraitShoutFromARandomFrameWrapsByTheModulo) {
    store("portrait_3_1.zanim", petfixture::motionFile(30));
    // Replaces the random choice with frame 17 and checks that the picker is given the file's
    // frame count.
    pet->pane().setStartFramePicker([](int frameCount) {
        EXPECT_EQ(frameCount, 30);
        return 17;
    });
    show("4", 0, 1, 2);
    EXPECT_EQ(frame(), 17);
    // 17 + 13 is frame 30, the last one; one more elapsed frame would be 31 and wraps to 1.
    at(13 * 1000 / 24 + 1);  // elapsed 13
    EXPECT_EQ(frame(), 30);
    at(14 * 1000 / 24 + 1);
    EXPECT_EQ(frame(), 1);
}

TEST_F(PetFigurePaneTest, AColourChangeFetchesOnlyTheMotionAgainAndTintsTheBody) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    show("7:Body_45", 1, 2);
    for (const std::string& clip : petfixture::kBodyClips) {
        EXPECT_EQ(tintIn(clip), 0x81C200u) << clip;
    }
    // With both files gone from the store, fetching either again would show as a request, so the
    // single request below proves that the body was not needed again.
    SaveData::clearZadoGameResource("figure_2_2.zanim");
    SaveData::clearZadoGameResource("Body_7.zanim");
    // Only the colour number changes, from 45 to 46; pet and motion stay the same.
    request("7:Body_46", 1, 2, 1);
    ASSERT_EQ(requestedUrls(),
              std::vector<std::string>{
                  "http://cdn/web/resources/images/ZadoPetFigureRes/mc/figure/2_2.zanim?1"});
    EXPECT_FALSE(pet->pane().isPlaying()) << "frozen while loading";
    serve(0, petfixture::motionFile(30));
    ASSERT_TRUE(pump([&] { return completeCount == 2; }));
    pet->dealShowFigure();
    for (const std::string& clip : petfixture::kBodyClips) {
        EXPECT_EQ(tintIn(clip), 0x8BD100u) << clip;
    }
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(PetFigurePaneTest, AccessoriesStandInTheirAnchorsTintedAndLeaveWhenNoLongerWorn) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    store("HairAcss_3.zanim", petfixture::partFile({"MOV_Pet_HairOn"}));
    store("FaceAcss_2.zanim", petfixture::partFile({"MOV_Pet_FaceOn"}));
    store("FaceChar_1.zanim", petfixture::partFile({"MOV_Pet_Feature"}));
    store("BodyAcss_4.zanim", petfixture::partFile({"MOV_Pet_Acss"}));
    // The first number of a part names its file and the second, where given, its colour:
    // HairAcss_3_12 is HairAcss_3.zanim in colour 12. FaceAcss_2 has no colour and stays untinted.
    show("7:HairAcss_3_12,FaceAcss_2,FaceChar_1_5,BodyAcss_4_101", 1, 2);
    EXPECT_EQ(tintIn("MOV_Pet_HairOn"), 0x913000u);
    EXPECT_EQ(tintIn("MOV_Pet_FaceOn"), std::nullopt);
    EXPECT_EQ(tintIn("MOV_Pet_Feature"), 0xC23434u);
    EXPECT_EQ(tintIn("MOV_Pet_Acss"), 0x262626u);
    EXPECT_EQ(tintIn("MOV_Pet_Head"), std::nullopt) << "no body colour";
    // Kept so that the test can check that this very clip loses its parent, besides the anchor
    // being empty.
    const auto hair = placedIn("MOV_Pet_HairOn");

    show("7:FaceAcss_2", 1, 2);
    EXPECT_EQ(hair->parent(), nullptr);
    EXPECT_FALSE(placedIn("MOV_Pet_HairOn"));
    EXPECT_TRUE(placedIn("MOV_Pet_FaceOn"));
    EXPECT_TRUE(placedIn("MOV_Pet_Tail"));
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(PetFigurePaneTest, TheRocketKeepsStepWithGoingOutAndLeavesWithTheNextMotion) {
    // The motion has 20 frames and the rocket 25, so their last frames can be told apart.
    store("figure_2_10.zanim", petfixture::motionFile(20));
    store("Body_Rocket_10.zanim", petfixture::partFile({"MOV_Pet_Rocket"}, 25));
    store("figure_2_2.zanim", petfixture::motionFile(30));
    show("7", 1, 10);
    auto rocket = std::dynamic_pointer_cast<AnimationClip>(placedIn("MOV_Pet_Rocket"));
    ASSERT_TRUE(rocket);
    at(5 * 1000 / 24 + 1);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(rocket->currentFrame(), 5);
    // At elapsed 21 the motion is over and holds frame 20, while the rocket stands on its own last
    // frame, 25, and not on 21.
    at(21 * 1000 / 24 + 1);
    EXPECT_EQ(frame(), 20);
    EXPECT_EQ(rocket->currentFrame(), 25);
    EXPECT_EQ(overCount, 1);
    EXPECT_EQ(pet->getMotionNumber(), 10);

    // The rocket is gone as soon as the next motion is requested, before that load completes.
    request("7", 1, 2, 1);
    EXPECT_EQ(rocket->parent(), nullptr);
}

TEST_F(PetFigurePaneTest, AStillMotionOrPlayTypeZeroEndsWhileShowing) {
    store("figure_2_0.zanim", petfixture::motionFile(30));
    store("figure_2_2.zanim", petfixture::motionFile(30));
    // Motion 0 ends even with play type 1, and motion 2, which loops with play type 1, ends with
    // play type 0.
    for (const auto& [number, playType] : {std::pair{0, 1}, std::pair{2, 0}}) {
        const int before = overCount;
        show("7", 1, number, playType);
        // No at() comes before this check, so the motion-over event must be raised within show().
        EXPECT_EQ(overCount, before + 1) << "motion " << number << ", play type " << playType;
        EXPECT_EQ(frame(), 1);
        EXPECT_FALSE(pet->pane().isPlaying());
    }
}

TEST_F(PetFigurePaneTest, ASecondRequestBeforeTheFirstEndsIsTheOnlyOneToComplete) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    // 12 frames against 30 tell at the end which of the two motions is shown.
    store("figure_3_2.zanim", petfixture::motionFile(12));
    request("7", 1, 2, 1);
    request("4", 1, 2, 1);
    ASSERT_TRUE(pump([&] { return completeCount == 1; }));
    // Gives a late answer of the first load the chance to raise the count.
    loop.runOnce(20);
    EXPECT_EQ(completeCount, 1);
    pet->dealShowFigure();
    EXPECT_EQ(pet->pane().motionOnShow()->totalFrames(), 12);
}

TEST_F(PetFigurePaneTest, AFailureOfASupersededLoadIsDroppedAndTheCurrentLoadCompletes) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    request("7:HairAcss_3", 1, 2, 1);
    // The hair file is not stored, so the first load is still waiting for it when the second
    // request replaces it.
    ASSERT_EQ(http.requestCount(), 1u);
    request("7", 1, 2, 1);
    http.fail(0);
    ASSERT_TRUE(pump([&] { return completeCount == 1; }));
    // Had the failure been taken for the current load, it would have raised motion-over here.
    EXPECT_EQ(overCount, 0);
}

TEST_F(PetFigurePaneTest, AFailedFileEndsTheLoadWithMotionOverAndThePetOnShowStaysFrozen) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    show("7", 1, 2);
    at(100);
    const auto shown = pet->pane().motionOnShow();
    const int frozenOn = frame();
    request("7:FaceChar_9", 1, 2, 1);
    http.fail(0);
    ASSERT_TRUE(pump([&] { return overCount == 1; }));
    // A playing loop would have moved from frame 3 at 100 ms to frame 19 at 2000 ms (48 % 30 + 1),
    // so an unchanged frame means that it is frozen.
    at(2000);
    EXPECT_EQ(completeCount, 1);
    EXPECT_EQ(pet->pane().motionOnShow(), shown);
    EXPECT_EQ(frame(), frozenOn);
    EXPECT_FALSE(pet->pane().isPlaying());
}

TEST_F(PetFigurePaneTest, APetWithoutARowFailsInsteadOfShowingTheEarlierPetsMotion) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    show("7", 1, 2);
    // The body is stored, so a missing file for it cannot be the cause of the failure.
    store("Body_25.zanim", petfixture::bodyFile());
    request("25", 1, 2, 1);
    ASSERT_TRUE(pump([&] { return overCount == 1; }));
    EXPECT_EQ(completeCount, 1);
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(PetFigurePaneTest, PetIdZeroFetchesNothingRaisesNothingAndFreezesThePetOnShow) {
    store("figure_2_2.zanim", petfixture::motionFile(30));
    show("7", 1, 2);
    const int loads = pet->pane().loadingVersion();
    request("0", 1, 2, 1);
    // Text that is no number is treated like pet id 0.
    request("cat", 1, 2, 1);
    loop.runOnce(20);
    EXPECT_EQ(completeCount, 1);
    EXPECT_EQ(overCount, 0);
    EXPECT_FALSE(pet->pane().isLoading());
    EXPECT_FALSE(pet->pane().isPlaying());
    // Each of the two requests still raises the version by one, although neither loads anything.
    EXPECT_EQ(pet->pane().loadingVersion(), loads + 2);
}

}  // namespace
}  // namespace killpetfigure
