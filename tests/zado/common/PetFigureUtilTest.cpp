/*
 * Drives a pet holder through a load and checks which events it passes on and when the pet becomes
 * its child. The fixture stores a body and two motion files and counts the holder's completion and
 * play-over events. Each test then requests a motion and pumps the loop until the load has
 * completed. Attaching the pet takes a separate dealShowFigure call.
 */
#include "zado/common/PetFigureUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../killpetfigure/PetFixture.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::common {
namespace {

using zado::util::DefinitionEventName;

class PetFigureUtilTest : public PetFixture {
protected:
    PetFigureUtilTest() {
        stage.addChild(holder);
        completes = holder->addEventListener(DefinitionEventName::LoadPetCompleteEvent,
                                             [this] { ++completeCount; });
        overs = holder->addEventListener(DefinitionEventName::PetMotionPlayOverEvent,
                                         [this] { ++overCount; });
        store("Body_7.zanim", petfixture::bodyFile());
        store("figure_2_2.zanim", petfixture::motionFile(30));
        store("figure_2_0.zanim", petfixture::motionFile(30));
    }

    void request(int motionNumber) {
        holder->setPetInfo(kCdn, "7");
        holder->playActionByMotionNumber(1, motionNumber, 1);
    }

    std::shared_ptr<PetFigureUtil> holder = std::make_shared<PetFigureUtil>(loop);
    int completeCount = 0;
    int overCount = 0;
    // Declared after the holder and the counters, so both subscriptions are destroyed before what
    // their callbacks touch.
    platform::Subscription completes;
    platform::Subscription overs;
};

TEST_F(PetFigureUtilTest, RaisesThePetsEventsAsItsOwnAndShowsThePetOnlyWhenAsked) {
    request(0);
    ASSERT_TRUE(pump([&] { return completeCount == 1; }));
    EXPECT_EQ(holder->numChildren(), 0u);
    holder->dealShowFigure();
    EXPECT_EQ(holder->numChildren(), 1u);
    EXPECT_EQ(overCount, 1) << "a still motion is over at once";
    EXPECT_EQ(holder->lastMotionPlayOver().getMotionNumber(), 0);
    EXPECT_EQ(holder->lastMotionPlayOver().getChairId(), -1);
    EXPECT_TRUE(holder->pet().cacheAsBitmap());
}

TEST_F(PetFigureUtilTest, ARemovedPetDoesNotComeBackWhenItsLoadCompletes) {
    request(2);
    ASSERT_TRUE(pump([&] { return completeCount == 1; }));
    holder->dealShowFigure();
    EXPECT_TRUE(holder->pet().pane().isPlaying());

    // This load is taken back before the loop runs again, so the count of 1 below is still the
    // first load's.
    request(2);
    holder->removePetFigure();
    EXPECT_EQ(holder->numChildren(), 0u);
    EXPECT_FALSE(holder->pet().pane().isPlaying());
    // No event is expected, so there is nothing to wait for: twenty passes give a late completion
    // its chance to arrive.
    for (int pass = 0; pass < 20; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_EQ(completeCount, 1);
    EXPECT_EQ(overCount, 0);
}

}  // namespace
}  // namespace zado::common
